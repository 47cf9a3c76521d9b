/*
 * Free helpers for lists of check boxes: a grid filled row by row, a bold tick-all box, and an
 * unavailable mark kept as a dynamic property. setCheckedAll reads that mark to skip such boxes.
 */
#include "ui/panel/CheckBoxes.h"

#include <QCheckBox>
#include <QGridLayout>

namespace tcezq {

namespace {

// The dynamic property name that setUnavailable sets and isUnavailable reads; nothing here clears
// it.
constexpr char kUnavailable[] = "tcezqUnavailable";

} // namespace

QList<QCheckBox*> addCheckBoxes(QWidget* parent, QGridLayout* grid, int firstRow, int columns,
                                const QList<NamedCaption>& entries)
{
    QList<QCheckBox*> boxes;
    int i = 0;
    for (const NamedCaption& entry : entries) {
        auto* box = new QCheckBox(entry.caption, parent);
        box->setObjectName(entry.name);
        // Entry i goes to row firstRow + i / columns and column i % columns: with firstRow 2 and
        // three columns, entry 4 lands in row 3, column 1.
        grid->addWidget(box, firstRow + i / columns, i % columns);
        boxes << box;
        ++i;
    }
    return boxes;
}

// The box only looks the part; ticking it does nothing until a caller connects it.
QCheckBox* newTickAllBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(QStringLiteral("Marcar Todos"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QStringLiteral("Marcar Todos"));
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

void setCheckedAll(const QList<QCheckBox*>& boxes, bool checked)
{
    for (QCheckBox* box : boxes)
        if (!isUnavailable(box))
            box->setChecked(checked);
}

void setUnavailable(QCheckBox* box, const QString& hint)
{
    // The box is unticked before it is disabled and marked, so an unavailable box is never left
    // ticked.
    box->setChecked(false);
    box->setEnabled(false);
    box->setToolTip(hint);
    box->setProperty(kUnavailable, true);
}

bool isUnavailable(const QCheckBox* box)
{
    return box->property(kUnavailable).toBool();
}

} // namespace tcezq
