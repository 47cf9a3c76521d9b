#pragma once
// A status pane with the live date and time, "dd/MM/yyyy - hh:mm:ss", centred.
#include <QLabel>
#include <QTimer>

namespace tcezq {

class ClockLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClockLabel(int refreshMs, QWidget* parent = nullptr);

    int refreshInterval() const { return timer_.interval(); }
    static QString format() { return QStringLiteral("dd/MM/yyyy - hh:mm:ss"); }

private:
    void refresh();

    QTimer timer_;
};

} // namespace tcezq
