#pragma once
// A status pane whose text scrolls from right to left, two pixels per tick.
#include <QLabel>
#include <QTimer>

namespace tcezq {

class MarqueeLabel : public QLabel {
    Q_OBJECT
public:
    explicit MarqueeLabel(const QString& text, int delayMs, QWidget* parent = nullptr);

    int scrollDelay() const { return timer_.interval(); }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();

    QTimer timer_;
    int offset_ = 0;
};

} // namespace tcezq
