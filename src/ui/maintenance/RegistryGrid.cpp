/*
 * Wraps a RecordSetModel, created as a child of the view, in a table view that switches between
 * browsing whole rows and typing into cells. The constructor hides the row numbers, colours the
 * selection through a style sheet and starts in browse mode. applyWidths runs after every change
 * of columns. setChangeMode and commitPendingEdit move a value still in an open editor into the
 * model before the mode changes. reload clamps the row it keeps to the new row count.
 */
#include "ui/maintenance/RegistryGrid.h"

#include <QHeaderView>
#include <QStyle>

namespace tcezq {

RegistryGrid::RegistryGrid(RecordSet& rows, QList<GridColumn> columns, GridColours colours, QColor selected,
                           QWidget* parent)
    : QTableView(parent), model_(new RecordSetModel(rows, std::move(columns), colours, this))
{
    setModel(model_);
    verticalHeader()->hide();
    // Row height follows the font: its height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(false);
    setStyleSheet(QStringLiteral("QTableView { selection-background-color: %1; selection-color: black; }")
                      .arg(selected.name()));
    setChangeMode(false);
    applyWidths();
    // The grid shrinks with its window, down to a few rows.
    const int fewRows = 4;
    // Minimum height is the header, four rows, a scroll bar and both frame edges; with a 20 px
    // header and 22 px rows that is 20 + 88 plus the scroll bar and frames.
    setMinimumSize(240, horizontalHeader()->sizeHint().height() + fewRows * verticalHeader()->defaultSectionSize()
                            + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth());
}

void RegistryGrid::applyWidths()
{
    const auto& cols = model_->columns();
    // A last column without a width of its own takes what is left.
    horizontalHeader()->setStretchLastSection(!cols.isEmpty() && cols.last().width <= 0);
    for (int c = 0; c < cols.size(); ++c) {
        // The column's own width, never narrower than its caption.
        if (cols[c].width > 0)
            setColumnWidth(c, qMax(cols[c].width, horizontalHeader()->sectionSizeHint(c)));
        else
            resizeColumnToContents(c);
    }
}

int RegistryGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void RegistryGrid::selectRow(int row)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    // Moving to another row keeps the cursor in the same column; with no current cell it starts at
    // column 0.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    // currentRow reads the current index, so the index is set before the whole row is selected.
    setCurrentIndex(model_->index(row, column));
    QTableView::selectRow(row);
}

void RegistryGrid::setChangeMode(bool on)
{
    // Any open editor's value reaches the model before the model's editing flag changes.
    commitPendingEdit();
    model_->setEditing(on);
    if (on) {
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setEditTriggers(QAbstractItemView::AllEditTriggers);
        // The current row's court-code cell.
        const auto& cols = model_->columns();
        int editable = -1;
        // Only the first editable column is used; the loop stops once it is found.
        for (int c = 0; c < cols.size() && editable < 0; ++c)
            if (cols[c].editable)
                editable = c;
        // With no current row, row 0 is used; an empty record set fails the row check, so no cell
        // is made current.
        const int row = currentRow() < 0 ? 0 : currentRow();
        if (editable >= 0 && row < model_->rowCount())
            setCurrentIndex(model_->index(row, editable));
        setFocus(Qt::OtherFocusReason);
    } else {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        // The selection behaviour has just switched to rows, so the current row is selected again
        // as a whole.
        if (currentRow() >= 0)
            QTableView::selectRow(currentRow());
    }
}

void RegistryGrid::commitPendingEdit()
{
    // An open cell editor is a direct child of the viewport.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isHidden())
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void RegistryGrid::reload(int keepRow)
{
    // keepRow -1 means the row that is current before the reload.
    const int row = keepRow >= 0 ? keepRow : currentRow();
    model_->reload();
    // Clamped to the new size: keeping row 7 after a reload to 5 rows selects row 4; with no rows
    // nothing is selected.
    if (model_->rowCount() > 0)
        selectRow(qBound(0, row, model_->rowCount() - 1));
}

void RegistryGrid::showAllColumns(const QList<GridColumn>& described)
{
    model_->setColumns(RecordSetModel::allColumns(model_->records(), described));
    applyWidths();
}

} // namespace tcezq
