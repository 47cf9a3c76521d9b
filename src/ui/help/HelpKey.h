#pragma once
// F1 in every window: an application event filter that opens the user guide in the
// help viewer at the chapter of the window where the key was pressed (HelpChapters),
// or of the nearest window it was opened from; the contents page when none has one.
// The viewer belongs to that window, so it takes input even over a modal window, and is
// reused while the same window calls for it. A window's own F1 (the court revenue
// lookup "Pesquisar (F1)" of the classification windows, while that button is enabled)
// keeps the key.
#include <QObject>
#include <QPointer>

class QWidget;

namespace tcezq {

class HelpWindow;

class HelpKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Installs one filter on the application (once; later calls do nothing).
    static void install();

    // Opens (or brings forward) the viewer at the chapter of window; returns it.
    HelpWindow* openFor(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<HelpWindow> viewer_;
};

} // namespace tcezq
