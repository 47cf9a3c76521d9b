#include "ui/shell/ClockLabel.h"

#include <QDateTime>

namespace tcezq {

ClockLabel::ClockLabel(int refreshMs, QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    timer_.setInterval(refreshMs);
    connect(&timer_, &QTimer::timeout, this, &ClockLabel::refresh);
    refresh();
    // Wide enough for the longest time of the day, so the pane never jumps.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 - 00:00:00")) + 16);
    timer_.start();
}

void ClockLabel::refresh()
{
    setText(QDateTime::currentDateTime().toString(format()));
}

} // namespace tcezq
