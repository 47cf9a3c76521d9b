/*
 * Puts every descendant widget of a window into browse or edit state in one findChildren pass,
 * choosing the state by widget type. Widgets that sit below a combo box, spin box, tab bar or item
 * view inside the window are skipped. Widgets of other types, such as labels, keep their state.
 * The two public functions differ only in the mode they pass to apply.
 */
#include "ui/maintenance/EditMode.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace tcezq {

namespace {

enum class Mode { Browse, Edit };

// True for the widgets a composite widget creates for itself.
bool isInnerPart(const QWidget* widget, const QWidget* window)
{
    // Walks up from the parent and stops at the window; a widget with none of these owners on that
    // path is a normal control.
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    }
    return false;
}

void setEnabledWithFill(QWidget* widget, bool enabled, QPalette::ColorRole fill)
{
    widget->setEnabled(enabled);
    QPalette palette = widget->palette();
    // Only the Base role changes. It takes its colour from the application palette's fill role, so
    // a disabled box can look like a button face.
    palette.setColor(QPalette::Base, QApplication::palette().color(fill));
    widget->setPalette(palette);
}

bool isEditBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w);
}

bool isToggle(const QWidget* w)
{
    return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)
        || qobject_cast<const QToolButton*>(w);
}

void apply(QWidget* window, Mode mode)
{
    if (!window) return;
    const bool edit = mode == Mode::Edit;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (isInnerPart(w, window)) continue;
        if (qobject_cast<QTableView*>(w)) {
            // A grid is the opposite of the edit boxes: it can be used while browsing and is
            // locked while editing.
            setEnabledWithFill(w, !edit, edit ? QPalette::Button : QPalette::Base);
        } else if (isEditBox(w)) {
            setEnabledWithFill(w, edit, edit ? QPalette::Base : QPalette::Button);
        } else if (isToggle(w)) {
            w->setEnabled(edit);
        } else if (qobject_cast<QPushButton*>(w)) {
            const QString name = w->objectName();
            const bool okOrCancel = name == QLatin1String("btnok") || name == QLatin1String("btncancel");
            w->setEnabled(okOrCancel ? edit : !edit);
        }
    }
}

} // namespace

void showBrowseMode(QWidget* window)
{
    apply(window, Mode::Browse);
}

void showEditMode(QWidget* window)
{
    apply(window, Mode::Edit);
}

} // namespace tcezq
