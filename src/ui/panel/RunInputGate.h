#pragma once
// While a generation run works on the window's thread, it lets the window process its
// events between lines (QtProgress::pump): paint, timers, moves, and the person's
// input. This gate, an application-wide event filter engaged for the run, decides
// what that input may do: in the main window it reaches "&Cancelar" only, and Escape
// or Alt+C pressed anywhere in the main window press "&Cancelar"; every other click,
// key, wheel turn or shortcut aimed at the main window is dropped, so nothing can start
// a second run, open a window or change the running one's choices. Windows of their
// own (the run's questions and messages, the Annex 03 choice) get their input as usual.
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace tcezq {

class RunInputGate : public QObject {
    Q_OBJECT
public:
    RunInputGate(QWidget* mainWindow, QAbstractButton* cancel, QObject* parent = nullptr);
    ~RunInputGate() override;

    // Puts the filter on the application, or takes it off; both may be repeated.
    void engage();
    void release();
    bool engaged() const { return engaged_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widget an event aimed at watched reaches in the main window; nullptr when it
    // belongs to another window (or is not a widget).
    QWidget* mainWindowWidget(QObject* watched) const;
    static bool isCancelKey(const QKeyEvent* key);
    void pressCancel();

    QPointer<QWidget> window_;
    QPointer<QAbstractButton> cancel_;
    bool engaged_ = false;
};

} // namespace tcezq
