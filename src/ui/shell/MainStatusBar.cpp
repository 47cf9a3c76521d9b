/*
 * Builds five sunken panes once. Only the version and fiscal-year labels are kept, so setVersion
 * and setExercise are the ways callers change text.
 */
#include "ui/shell/MainStatusBar.h"

#include "ui/shell/ClockLabel.h"
#include "ui/shell/MarqueeLabel.h"

#include <QLabel>

namespace tcezq {

namespace {

// Sets the name, sunken frame, minimum width and 4-pixel side margins, then returns the label for
// addWidget.
QLabel* pane(QLabel* label, const char* name, int minWidth)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(minWidth);
    label->setContentsMargins(4, 0, 4, 0);
    return label;
}

} // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    auto* marquee = new MarqueeLabel(QStringLiteral("Tribunal de Contas do Estado do Vale Quieto"), 50, this);
    // With stretch 1, the marquee takes the width the other panes leave.
    addWidget(pane(marquee, "RzMarqueeStatus1", 200), 1);
    version_ = pane(new QLabel(this), "vr", 130);
    addWidget(version_);
    exercise_ = pane(new QLabel(this), "Exerc", 100);
    addWidget(exercise_);
    auto* clock = new ClockLabel(100, this);
    // The clock refreshes every 100 ms; its pane keeps the clock's own minimum width.
    addWidget(pane(clock, "RzClockStatus1", clock->minimumWidth()));
    addWidget(pane(new QLabel(QStringLiteral("Layout vs. 2013/2014"), this), "StLayout", 140));
}

void MainStatusBar::setVersion(const QString& text)
{
    version_->setText(text);
}

void MainStatusBar::setExercise(const QString& text)
{
    exercise_->setText(text);
}

} // namespace tcezq
