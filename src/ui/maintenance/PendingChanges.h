#pragma once
// What every maintenance window does around its save: the question when it is closed
// (or Escape is pressed) with changes not yet saved, and Enter that presses its
// confirm button.
#include <functional>

class QAbstractItemView;
class QPushButton;
class QWidget;

namespace tcezq {

class Dialogs;

// True when the window may close. Without pending changes it may; otherwise the person
// is asked "Deseja gravar as alterações?": Sim runs save and closes only when it
// saved, Não runs discard and closes, Cancelar keeps the window open.
bool mayCloseWindow(Dialogs& dialogs, bool pending, const std::function<bool()>& save,
                    const std::function<void()>& discard);

// Enter in a cell of the grid takes the typed value in and then presses button (when
// enabled).
void confirmOnCellEnter(QAbstractItemView* grid, QPushButton* button);

// Enter in widget presses button (when enabled) instead of what widget would do.
void confirmOnEnter(QWidget* widget, QPushButton* button);

} // namespace tcezq
