#include "ui/QtProgress.h"

#include <QCoreApplication>

namespace tcezq {

namespace {

// A bar with an empty range would turn into a busy indicator; with nothing to do it
// simply stays empty.
void setBarRange(QProgressBar* bar, int maximum)
{
    bar->setRange(0, maximum > 0 ? maximum : 1);
    bar->setValue(0);
}

} // namespace

QtProgress::QtProgress(QProgressBar* fileBar, QProgressBar* overallBar)
    : p1_(fileBar), p2_(overallBar)
{
}

void QtProgress::setFileRange(int maximum)
{
    if (p1_) setBarRange(p1_, maximum);
}

void QtProgress::setFileValue(int value)
{
    if (p1_) p1_->setValue(value);
}

void QtProgress::setOverallRange(int maximum)
{
    if (p2_) setBarRange(p2_, maximum);
}

void QtProgress::setOverallValue(int value)
{
    if (p2_) p2_->setValue(value);
}

void QtProgress::pump()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tcezq
