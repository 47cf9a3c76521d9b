#pragma once
// A grid's view of a RecordSet: the columns shown, each with its caption, its kind
// (how its values read: text, Sim/Não, amount, date, whole number) and its width,
// the one column that may be typed into in change mode, and the row colours of the
// maintenance windows (odd record numbers on one colour, the others on another).
// The kind changes only what is shown: the edit role gives the stored value.
#include "registries/RecordSet.h"
#include "ui/maintenance/GridValueText.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <functional>

namespace tcezq {

struct GridColumn {
    QString field;
    QString title;           // the caption a person reads
    int width = -1;          // pixels; -1: as wide as the contents need
    bool editable = false;   // typed into in change mode
    ColumnKind kind = ColumnKind::Text;
    QHash<QString, QString> valueTexts;   // a stored code shown by its meaning ("3" -> "3 - Em Andamento Normal")
};

struct GridColours {
    QColor odd;              // rows with an odd record number (the first, the third...)
    QColor even;             // invalid: the window colour
};

class RecordSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RecordSetModel(RecordSet& rows, QList<GridColumn> columns, GridColours colours, QObject* parent = nullptr);

    // Every column of the record set in its order, each as described (matched by
    // field name without regard to case); a column without a description gets its
    // name in capitalised form ("CODAUDESP" -> "Codaudesp").
    static QList<GridColumn> allColumns(const RecordSet& rows, const QList<GridColumn>& described = {});

    const RecordSet& records() const { return rows_; }
    const QList<GridColumn>& columns() const { return columns_; }
    void setColumns(QList<GridColumn> columns);
    // Change mode: the editable columns accept typing.
    void setEditing(bool on);
    bool editing() const { return editing_; }
    // A row's own text look (the court lookup draws headings red and bold).
    void setRowLook(std::function<void(const RecordSet&, int row, QColor& text, bool& bold)> look);
    // The record set changed as a whole (reloaded, rows added or removed).
    void reload();
    // Values of these rows changed.
    void rowsChanged(const QList<int>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // How a value of the column is shown.
    static QString display(const QVariant& value, const GridColumn& column);

private:
    RecordSet& rows_;
    QList<GridColumn> columns_;
    GridColours colours_;
    bool editing_ = false;
    std::function<void(const RecordSet&, int, QColor&, bool&)> look_;
};

} // namespace tcezq
