#include "ui/help/HelpKey.h"

#include "ui/help/HelpChapters.h"
#include "ui/help/HelpWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tcezq {

void HelpKey::install()
{
    static HelpKey* installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new HelpKey(qApp);
    qApp->installEventFilter(installed);
}

HelpWindow* HelpKey::openFor(QWidget* window)
{
    HelpChapter chapter;
    for (QWidget* w = window; w && chapter.page.isEmpty(); w = w->parentWidget())
        chapter = helpChapterFor(w->window()->objectName());
    if (chapter.page.isEmpty())
        chapter = helpContents();

    if (viewer_ && viewer_->parentWidget() != window)
        viewer_->close();
    if (!viewer_)
        viewer_ = new HelpWindow(window);
    viewer_->openChapter(chapter);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
    return viewer_;
}

namespace {

// A window whose own F1 is at work: its button captioned "... (F1)" is enabled (the
// court revenue lookup of the classification windows, in change mode).
bool ownF1Active(const QWidget* window)
{
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    for (const QAbstractButton* b : buttons)
        if (b->isEnabled() && b->text().contains(QLatin1String("(F1)")))
            return true;
    return false;
}

} // namespace

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    QWidget* window = widget->window();
    // An open menu or list of a combo box belongs to the window it drops from.
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    if (qobject_cast<HelpWindow*>(window))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // A window's own F1 shortcut keeps the key while it has something to do; an idle
        // one (browse mode) lets it through as a key press, which opens the guide.
        if (ownF1Active(window))
            return false;
        event->accept();
        return true;
    }
    openFor(window);
    return true;
}

} // namespace tcezq
