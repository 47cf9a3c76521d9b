#pragma once
// What every maintenance window does around its save: the question when it is closed
// (or Escape is pressed) with changes not yet saved, Enter that presses its confirm
// button, and a date edit's value as the checks read it.
#include <QVariant>
#include <functional>

class QAbstractItemView;
class QPushButton;
class QWidget;

namespace tcezq {

class Dialogs;
class NullableDateEdit;

// True when the window may close. Without pending changes it may; otherwise the person
// is asked "Deseja gravar as alterações?": Sim runs save and closes only when it
// saved, Não runs discard and closes, Cancelar keeps the window open.
bool mayCloseWindow(Dialogs& dialogs, bool pending, const std::function<bool()>& save,
                    const std::function<void()>& discard);

// The date of a date edit (an invalid date when blank), or the text it shows when
// that text is not a real date, so the check can name what was typed.
QVariant shownDate(const NullableDateEdit* edit);

// Enter in a cell of the grid takes the typed value in and then presses button (when
// enabled).
void confirmOnCellEnter(QAbstractItemView* grid, QPushButton* button);

// Enter in widget presses button (when enabled) instead of what widget would do.
void confirmOnEnter(QWidget* widget, QPushButton* button);

} // namespace tcezq
