/*
 * Holds the close-with-changes question and two ways of turning Enter into a click on a confirm
 * button. confirmOnEnter filters key presses on the widget itself. confirmOnCellEnter instead
 * listens to the grid delegate's closeEditor signal.
 */
#include "ui/maintenance/PendingChanges.h"

#include "app/Dialogs.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tcezq {

namespace {

class EnterPresses : public QObject {
public:
    // The filter is a child of the watched widget, so it is deleted together with that widget;
    // QPointer notices when the button is destroyed first.
    EnterPresses(QWidget* widget, QPushButton* button) : QObject(widget), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning false passes the key on: other keys, and Enter while the button is gone or
        // disabled, reach the widget as usual.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !button_ || !button_->isEnabled())
            return false;
        button_->click();
        return true;
    }

private:
    QPointer<QPushButton> button_;
};

} // namespace

bool mayCloseWindow(Dialogs& dialogs, bool pending, const std::function<bool()>& save,
                    const std::function<void()>& discard)
{
    if (!pending)
        return true;
    switch (dialogs.askYesNoCancel(QStringLiteral("Atenção"), QStringLiteral("Deseja gravar as alterações?"))) {
    case YesNoCancel::Yes:
        // Sim closes only when save reports success; a failed save keeps the window open.
        return save();
    case YesNoCancel::No:
        discard();
        return true;
    case YesNoCancel::Cancel:
        break;
    }
    return false;
}

void confirmOnCellEnter(QAbstractItemView* grid, QPushButton* button)
{
    // The cell editor keeps Enter for itself: it hands the value over and closes with
    // this hint, and only then is the value in the record set.
    QObject::connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, button,
                     [button = QPointer<QPushButton>(button)](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                         // Only the Enter hint clicks; Escape and Tab end the edit with other
                         // hints.
                         if (hint != QAbstractItemDelegate::SubmitModelCache || !button)
                             return;
                         // The click is queued to run after the editor has finished closing; the
                         // button as context object drops the click if the button is deleted
                         // first.
                         QTimer::singleShot(0, button.data(), [button] {
                             if (button && button->isEnabled())
                                 button->click();
                         });
                     });
}

void confirmOnEnter(QWidget* widget, QPushButton* button)
{
    widget->installEventFilter(new EnterPresses(widget, button));
}

} // namespace tcezq
