/*
 * Filters input across the whole application during a run. Events aimed at main-window widgets are
 * dropped unless they reach the cancel button, and Escape or Alt+C anywhere in that window clicks
 * it. engage() installs the filter on qApp, release() removes it, and the destructor releases.
 * Widgets of other windows, and events that are not input, pass.
 */
#include "ui/panel/RunInputGate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tcezq {

RunInputGate::RunInputGate(QWidget* mainWindow, QAbstractButton* cancel, QObject* parent)
    : QObject(parent), window_(mainWindow), cancel_(cancel)
{
}

RunInputGate::~RunInputGate()
{
    release();
}

void RunInputGate::engage()
{
    // The flag makes repeated engage() calls no-ops, so a single release() takes the filter off.
    if (engaged_) return;
    qApp->installEventFilter(this);
    engaged_ = true;
}

void RunInputGate::release()
{
    if (!engaged_) return;
    // qApp is null once the application object is gone, so a late destructor skips the removal.
    if (qApp) qApp->removeEventFilter(this);
    engaged_ = false;
}

QWidget* RunInputGate::mainWindowWidget(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Compares top-level windows: a click in a dialog opened by the run has another window() and
    // passes. Once the main window is destroyed, window_ is null and nothing is filtered.
    if (!widget || !window_ || widget->window() != window_) return nullptr;
    return widget;
}

bool RunInputGate::isCancelKey(const QKeyEvent* key)
{
    // The keypad flag is dropped so only real modifiers count. Escape alone and Alt+C match;
    // Shift+Escape and Ctrl+Alt+C do not.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Escape) return modifiers == Qt::NoModifier;
    return key->key() == Qt::Key_C && modifiers == Qt::AltModifier;
}

void RunInputGate::pressCancel()
{
    // cancelRun disables the button after the first press, so a second Escape does nothing.
    if (cancel_ && cancel_->isEnabled()) cancel_->click();
}

bool RunInputGate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Escape and Alt+C are the window's own while a run works: no shortcut takes
        // them, the key press that follows presses "&Cancelar".
        if (mainWindowWidget(watched) && isCancelKey(static_cast<QKeyEvent*>(event))) {
            // Accepting the override makes Qt deliver the key as a KeyPress to the focused widget
            // instead of firing a shortcut.
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        QWidget* widget = mainWindowWidget(watched);
        if (!widget) return false;
        if (isCancelKey(static_cast<QKeyEvent*>(event))) {
            pressCancel();
            return true;
        }
        // Space or Enter on "&Cancelar" itself, when it has the focus.
        return widget != cancel_;
    }
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        QWidget* widget = mainWindowWidget(watched);
        return widget && widget != cancel_;
    }
    // Paint, timer and resize events fall here and pass, so the window keeps redrawing during a
    // run.
    default:
        return false;
    }
}

} // namespace tcezq
