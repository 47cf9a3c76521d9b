#pragma once
// The data grid of a maintenance window: a RecordSetModel with its column widths, one
// row selected at a time in browse mode, cells typed into in change mode, and the
// selected cell's colour.
#include "ui/maintenance/RecordSetModel.h"

#include <QTableView>

namespace tcezq {

class RegistryGrid : public QTableView {
    Q_OBJECT
public:
    RegistryGrid(RecordSet& rows, QList<GridColumn> columns, GridColours colours, QColor selected,
                 QWidget* parent = nullptr);

    RecordSetModel* records() const { return model_; }
    // The row of the current cell, or -1.
    int currentRow() const;
    void selectRow(int row);
    // Browse: row selection, no typing. Change: the editable cells accept typing and
    // the current cell's row is put in edit (its editable cell opens).
    void setChangeMode(bool on);
    // Hands a cell being typed into over to the record set.
    void commitPendingEdit();
    // The record set changed as a whole: the grid follows, keeping the current row
    // where it can.
    void reload(int keepRow = -1);
    // Every column of the record set, in its order, as described (grids over a
    // whole table).
    void showAllColumns(const QList<GridColumn>& described);

private:
    void applyWidths();

    RecordSetModel* model_;
};

} // namespace tcezq
