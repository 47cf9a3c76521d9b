#pragma once
// Typing and clicking as a person does in the maintenance windows: a click on a
// button, text typed over what a line edit shows, a key to the open cell editor.
#include "ui/maintenance/RegistryGrid.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace tcezq::test {

inline void clickButton(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces what the edit shows by text, typed key by key.
inline void typeOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The cell editor the grid has open, or nullptr.
inline QLineEdit* openCellEditor(const RegistryGrid* grid)
{
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            return e;
    return nullptr;
}

} // namespace tcezq::test
