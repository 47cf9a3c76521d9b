/*
 * A label that paints its own text at a moving offset instead of letting QLabel lay it out. The
 * timer started in the constructor calls step, which moves the offset and asks for a repaint;
 * paintEvent then draws the text that far left of the right edge, clipped to the contents.
 */
#include "ui/shell/MarqueeLabel.h"

#include <QPainter>

namespace tcezq {

MarqueeLabel::MarqueeLabel(const QString& text, int delayMs, QWidget* parent) : QLabel(text, parent)
{
    timer_.setInterval(delayMs);
    connect(&timer_, &QTimer::timeout, this, &MarqueeLabel::step);
    timer_.start();
}

QSize MarqueeLabel::minimumSizeHint() const
{
    return {80, QLabel::minimumSizeHint().height()};
}

void MarqueeLabel::step()
{
    if (!isVisible()) return;
    // For example, with a 100-pixel contents width and 60-pixel text, the offset runs 0, 2, …, 160
    // and then wraps to 0 (the modulus is 162).
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // The text enters at the right edge and leaves completely at the left one.
    offset_ = (offset_ + 2) % (contentsRect().width() + textWidth + 2);
    update();
}

void MarqueeLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    // At offset 0 the text starts at the right edge and lies wholly outside the clip.
    const int x = area.right() - offset_;
    painter.drawText(QRect(x, area.top(), fontMetrics().horizontalAdvance(text()) + 2, area.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace tcezq
