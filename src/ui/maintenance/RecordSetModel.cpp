/*
 * Exposes a RecordSet as a Qt table model, reading and writing cells directly through the
 * referenced rows, which must outlive the model. Columns are matched to record set fields by name
 * on each access, and display text comes from gridText. setEditing, setRowLook and the column list
 * decide the flags, colours and fonts. reload() and rowsChanged() tell the views that rows changed
 * underneath the model.
 */
#include "ui/maintenance/RecordSetModel.h"

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QPalette>

#include <algorithm>

namespace tcezq {

RecordSetModel::RecordSetModel(RecordSet& rows, QList<GridColumn> columns, GridColours colours, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(std::move(columns)), colours_(colours)
{
}

// Keeps the record set's column order. A described column is used when its field matches
// case-insensitively, and any other column gets a title from its name, so "NOMRE" becomes "Nomre".
// Described fields that the record set lacks are left out.
QList<GridColumn> RecordSetModel::allColumns(const RecordSet& rows, const QList<GridColumn>& described)
{
    QList<GridColumn> out;
    for (const QString& name : rows.columns()) {
        auto known = std::find_if(described.begin(), described.end(), [&](const GridColumn& d) {
            return d.field.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (known != described.end()) {
            out.append(*known);
            continue;
        }
        GridColumn column;
        column.field = name;
        column.title = name.left(1).toUpper() + name.mid(1).toLower();
        out.append(column);
    }
    return out;
}

void RecordSetModel::setColumns(QList<GridColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void RecordSetModel::setEditing(bool on)
{
    editing_ = on;
    // Editability is read through flags(), so every cell is reported as changed for the views to
    // ask again; an empty set has no index to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RecordSetModel::setRowLook(std::function<void(const RecordSet&, int, QColor&, bool&)> look)
{
    look_ = std::move(look);
}

void RecordSetModel::reload()
{
    // A reset with nothing in between makes the views read the row count and every cell again
    // after the record set changed outside the model.
    beginResetModel();
    endResetModel();
}

void RecordSetModel::rowsChanged(const QList<int>& rows)
{
    for (int r : rows)
        emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}

int RecordSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.rowCount();
}

int RecordSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QString RecordSetModel::display(const QVariant& value, const GridColumn& column)
{
    const QString text = gridText(value, column.kind);
    // valueTexts maps a shown text to another text, falling back to the text itself.
    return column.valueTexts.value(text, text);
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.rowCount())
        return {};
    const GridColumn& col = columns_.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const int c = rows_.column(col.field);
        // A field that the record set lacks shows as empty, and gives an invalid value in the edit
        // role.
        const QString text = c < 0 ? QString() : display(rows_.value(index.row(), c), col);
        // A long text cut by its column reads whole in the tip.
        if (role == Qt::ToolTipRole && (col.kind != ColumnKind::Text || text.isEmpty()))
            return {};
        return text;
    }
    case Qt::EditRole: {
        const int c = rows_.column(col.field);
        return c < 0 ? QVariant() : rows_.value(index.row(), c);
    }
    case Qt::TextAlignmentRole:
        return int(gridAlignment(col.kind));
    case Qt::BackgroundRole: {
        // The record number counts from 1: the first row is odd.
        const bool odd = index.row() % 2 == 0;
        const QColor fill = odd ? colours_.odd : colours_.even;
        // An invalid colour means the palette's Base, which is what even rows get when the grid is
        // built with QColor() for even.
        return fill.isValid() ? fill : QApplication::palette().color(QPalette::Base);
    }
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        QColor text(Qt::black);
        bool bold = false;
        if (look_)
            look_(rows_, index.row(), text, bold);
        if (role == Qt::ForegroundRole)
            return text;
        // Without bold, no font is returned, so the view keeps its own font.
        if (!bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    default:
        return {};
    }
}

bool RecordSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // Values are stored as text, and an emptied cell becomes NULL rather than an empty string.
    rows_.setValue(index.row(), columns_.at(index.column()).field, text.isEmpty() ? QVariant() : QVariant(text));
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags RecordSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editing_ && columns_.at(index.column()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return columns_.value(section).title;
    return {};
}

} // namespace tcezq
