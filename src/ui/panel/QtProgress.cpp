#include "ui/panel/QtProgress.h"

#include <QCoreApplication>

namespace tcezq {

namespace {

// The window is given its events at most this often while a run works: often enough
// for the bars, the list and a click on "&Cancelar", rarely enough not to slow the run.
constexpr qint64 kPumpIntervalMs = 15;

// A bar with an empty range would turn into a busy indicator; with nothing to do it
// simply stays empty.
void setBarRange(QProgressBar* bar, int maximum)
{
    bar->setRange(0, maximum > 0 ? maximum : 1);
    bar->setValue(0);
}

// A value beyond the range would be ignored and leave the bar where it was.
void setBarValue(QProgressBar* bar, int value)
{
    bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
}

} // namespace

QtProgress::QtProgress(QProgressBar* fileBar, QProgressBar* overallBar)
    : fileBar_(fileBar), overallBar_(overallBar)
{
}

void QtProgress::setFileRange(int maximum)
{
    if (fileBar_) setBarRange(fileBar_, maximum);
}

void QtProgress::setFileValue(int value)
{
    if (fileBar_) setBarValue(fileBar_, value);
    // A file starting: the next pump shows it at once, before its reading starts.
    if (value == 0) sincePump_.invalidate();
}

void QtProgress::setOverallRange(int maximum)
{
    if (overallBar_) setBarRange(overallBar_, maximum);
}

void QtProgress::setOverallValue(int value)
{
    if (overallBar_) setBarValue(overallBar_, value);
}

void QtProgress::setFileComplete()
{
    if (fileBar_) fileBar_->setValue(fileBar_->maximum());
}

void QtProgress::pump()
{
    if (hook_)
        hook_();
    if (sincePump_.isValid() && sincePump_.elapsed() < kPumpIntervalMs)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sincePump_.start();
}

} // namespace tcezq
