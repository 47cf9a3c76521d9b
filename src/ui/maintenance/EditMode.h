#pragma once
// Browse and edit modes of a registry window. Both walk every widget of the window
// once, in creation order:
//
//   widget                                   showBrowseMode (browse)        showEditMode (edit)
//   line/date/spin edit, combo box,          disabled, button-face      enabled, window
//   plain or rich text edit                  background                 background
//   radio button, check box, tool button     disabled                   enabled
//   table view (data grid)                   enabled, window            disabled, button-face
//   push button named "btnok" / "btncancel"  disabled                   enabled
//   any other push button                    enabled                    disabled
//
// Button names are compared exactly. The inner parts of composite widgets (the editor
// of a combo or spin box, the scroll buttons of a tab bar, the editors of a view)
// follow their owner and are not touched.
class QWidget;

namespace tcezq {

void showBrowseMode(QWidget* window);
void showEditMode(QWidget* window);

} // namespace tcezq
