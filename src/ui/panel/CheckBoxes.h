#pragma once
// Small helpers for the panels' lists of check boxes.
#include <QList>
#include <QString>

class QCheckBox;
class QGridLayout;
class QWidget;

namespace tcezq {

struct NamedCaption {
    QString name;    // the box's object name
    QString caption;
};

// Adds one check box per entry to the grid, filling `columns` columns row by row
// from firstRow, and returns them in entry order.
QList<QCheckBox*> addCheckBoxes(QWidget* parent, QGridLayout* grid, int firstRow, int columns,
                                const QList<NamedCaption>& entries);

// A "Marcar Todos" box (caption and hint) that ticks or unticks a whole list.
QCheckBox* newTickAllBox(QWidget* parent, const char* name);

// Gives every box of the list the state; boxes marked unavailable are left as they are.
void setCheckedAll(const QList<QCheckBox*>& boxes, bool checked);

// A box for something this version cannot do yet: greyed out, unticked, with the hint
// as its tooltip; the tick-all boxes pass it by.
void setUnavailable(QCheckBox* box, const QString& hint);
bool isUnavailable(const QCheckBox* box);

} // namespace tcezq
