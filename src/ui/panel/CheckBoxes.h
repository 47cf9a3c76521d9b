#pragma once
// Small helpers for the panels' lists of check boxes.
#include <QList>
#include <QString>

class QCheckBox;
class QGridLayout;
class QWidget;

namespace tcezq {

struct NamedCaption {
    const char* name;
    const char* caption; // UTF-8
};

// Adds one check box per entry to the grid, filling `columns` columns row by row
// from firstRow, and returns them in entry order.
QList<QCheckBox*> addCheckBoxes(QWidget* parent, QGridLayout* grid, int firstRow, int columns,
                                const QList<NamedCaption>& entries);

// A "Marcar Todos" box (caption and hint) that ticks or unticks a whole list.
QCheckBox* newTickAllBox(QWidget* parent, const char* name);

// Gives every check box under root whose name begins with prefix (any case) the state;
// boxes marked unavailable are left as they are.
void setCheckedByPrefix(QWidget* root, const QString& prefix, bool checked);

// A box for something this version cannot do yet: greyed out, unticked, with the hint
// as its tooltip; the tick-all boxes pass it by.
void setUnavailable(QCheckBox* box, const QString& hint);
bool isUnavailable(const QCheckBox* box);

} // namespace tcezq
