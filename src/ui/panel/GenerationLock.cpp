/*
 * The constructor records the widgets, lock saves each one's disabled state and, for boxes, its
 * palette before disabling and greying it, and unlock restores what was saved. Widgets are held
 * through QPointer, so one deleted in the meantime is skipped instead of touched.
 */
#include "ui/panel/GenerationLock.h"

#include <QApplication>
#include <QGuiApplication>

namespace tcezq {

GenerationLock::GenerationLock(const QList<QWidget*>& boxes, const QList<QWidget*>& controls,
                               const QList<QWidget*>& runControls)
{
    // Disabled at once, since a new lock starts unlocked.
    for (QWidget* w : runControls) {
        runControls_.append(w);
        w->setEnabled(false);
    }
    for (QWidget* w : boxes) {
        Saved s;
        s.widget = w;
        s.coloured = true;
        saved_.append(s);
    }
    for (QWidget* w : controls) {
        Saved s;
        s.widget = w;
        saved_.append(s);
    }
}

GenerationLock::~GenerationLock()
{
    unlock();
}

void GenerationLock::lock()
{
    if (locked_) return;
    locked_ = true;
    for (Saved& s : saved_) {
        if (!s.widget) continue;
        s.wasDisabled = s.widget->testAttribute(Qt::WA_Disabled);
        s.widget->setEnabled(false);
        if (s.coloured) {
            // WA_SetPalette tells whether the palette was set on the widget itself; unlock
            // restores that palette, or passes an empty QPalette to go back to the inherited one.
            s.ownPalette = s.widget->testAttribute(Qt::WA_SetPalette);
            s.palette = s.widget->palette();
            QPalette grey = s.palette;
            const QColor face = QApplication::palette().color(QPalette::Button);
            // Base is the colour behind the text of edit boxes and lists; setting it in all three
            // groups keeps the grey whether the window is active or not and while the widget is
            // disabled.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                grey.setColor(group, QPalette::Base, face);
            s.widget->setPalette(grey);
        }
    }
    for (const QPointer<QWidget>& w : runControls_)
        if (w) w->setEnabled(true);
    // Busy, but "&Cancelar" still takes a click.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void GenerationLock::unlock()
{
    if (!locked_) return;
    locked_ = false;
    for (const Saved& s : saved_) {
        if (!s.widget) continue;
        if (s.coloured) s.widget->setPalette(s.ownPalette ? s.palette : QPalette());
        s.widget->setEnabled(!s.wasDisabled);
    }
    for (const QPointer<QWidget>& w : runControls_)
        if (w) w->setEnabled(false);
    QGuiApplication::restoreOverrideCursor();
}

} // namespace tcezq
