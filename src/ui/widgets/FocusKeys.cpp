/*
 * Key filter that moves the focus along Qt's focus chain: Return, Enter and Down go to the next
 * control and Up goes to the previous one. install gives each widget its own filter, parented to
 * that widget.
 */
#include "ui/widgets/FocusKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace tcezq {

void FocusKeys::install(QWidget* widget)
{
    widget->installEventFilter(new FocusKeys(widget));
}

QWidget* FocusKeys::neighbour(QWidget* from, bool forward)
{
    QWidget* w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // Null, or back at the start after a full turn of the chain, means no control qualifies.
        if (!w || w == from) return nullptr;
        if (w->window() == from->window() && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    }
}

bool FocusKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    bool forward;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)
        forward = true;
    else if (key == Qt::Key_Up)
        forward = false;
    else
        return false;
    if (QWidget* target = neighbour(static_cast<QWidget*>(watched), forward))
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The key is consumed even when no neighbour exists, so the watched widget itself never sees
    // these keys.
    return true;
}

} // namespace tcezq
