#pragma once
// Enter or Down arrow moves the focus on to the next control, Up arrow back to the
// previous one (the way the generation panel's folder box and bimester box behave).
#include <QObject>

class QWidget;

namespace tcezq {

class FocusKeys : public QObject {
    Q_OBJECT
public:
    // Installs the behaviour on the widget; the filter lives as long as the widget.
    static void install(QWidget* widget);

    // The next (or previous) control in the focus chain that can take the focus now.
    static QWidget* neighbour(QWidget* from, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace tcezq
