#pragma once
// The in-memory table a client-dataset document loads into: typed fields, rows of
// values, order by columns, find by key, simple filters. Field names match without
// regard to case, as the accounting product's datasets do.
#include "platform/FieldDef.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace tcezq {

class MemTable;

// One row of a table, as predicates see it.
class RowView {
public:
    RowView(const MemTable& table, int row) : table_(&table), row_(row) {}
    int index() const { return row_; }
    const QVariant& value(int column) const;
    const QVariant& value(const QString& field) const;   // AppError when the table has no such field
    const QVariant& operator[](const QString& field) const { return value(field); }

private:
    const MemTable* table_;
    int row_;
};

class MemTable {
public:
    using Row = QList<QVariant>;
    using Predicate = std::function<bool(const RowView&)>;

    enum LocateOption {
        NoLocateOptions = 0,
        CaseInsensitive = 1,   // text compares without regard to case
        PartialKey = 2,        // a text value matches when the field begins with it
    };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    MemTable() = default;
    // AppError when two fields share a name (without regard to case) or a name is empty.
    explicit MemTable(const QList<FieldDef>& fields);

    // What the table holds, for messages: the document's file name or path.
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    // Fields.
    const QList<FieldDef>& fields() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    const FieldDef& field(int column) const { return fields_.at(column); }
    int fieldIndex(const QString& name) const;    // -1 when absent
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // The column of a field; AppError "Campo "X" não encontrado." when absent.
    int column(const QString& name) const;
    // Adds a field after the others; existing rows get NULL in it.
    void addField(const FieldDef& field);

    // Dataset parameters of the document (name, value), kept for writing it back.
    const QList<QPair<QString, QString>>& params() const { return params_; }
    void setParams(const QList<QPair<QString, QString>>& params) { params_ = params; }

    // Rows.
    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    const Row& row(int row) const { return rows_.at(row); }
    const QVariant& value(int row, int column) const { return rows_.at(row).at(column); }
    const QVariant& value(int row, const QString& field) const { return value(row, column(field)); }
    bool isNull(int row, int column) const { return !value(row, column).isValid(); }

    // Appends a row of NULLs; returns its index.
    int appendRow();
    // Appends a row with values in field order (fewer values: the rest NULL). Each
    // value is converted to its field's type; AppError when one can't be or when
    // there are more values than fields.
    int appendRow(const QVariantList& values);
    // Appends values already in the form their fields hold (as coerceFieldValue gives
    // them), one per field, without checking them: for readers that convert as they go.
    int appendHeldRow(Row values);
    void setValue(int row, int column, const QVariant& value);
    void setValue(int row, const QString& field, const QVariant& value) { setValue(row, column(field), value); }
    void removeRow(int row);
    void clearRows() { rows_.clear(); }
    void reserveRows(int count) { rows_.reserve(count); }

    // Orders the rows by one or more fields ("CODRE" or "ANO;CODRE"), keeping the
    // order of rows with equal keys. Numbers, decimals and dates by value, text by
    // character code, NULL first.
    void sortBy(const QString& fieldNames, Qt::SortOrder order = Qt::AscendingOrder);
    void sortBy(const QList<int>& columns, Qt::SortOrder order = Qt::AscendingOrder);

    // The first row from `from` on whose fields equal the values (field names as in
    // sortBy, one value per field); -1 when none. A value that can't be one of its
    // field's type matches nothing.
    int locate(const QString& fieldNames, const QVariantList& values,
               LocateOptions options = NoLocateOptions, int from = 0) const;
    int locate(const QString& fieldName, const QVariant& value,
               LocateOptions options = NoLocateOptions, int from = 0) const
    {
        return locate(fieldName, QVariantList{value}, options, from);
    }
    int findIf(const Predicate& predicate, int from = 0) const;

    // Filters: the indexes of the matching rows, or a copy holding only them.
    QList<int> rowsWhere(const QString& fieldName, const QVariant& value,
                         LocateOptions options = NoLocateOptions) const;
    QList<int> rowsWhere(const Predicate& predicate) const;
    MemTable filtered(const QString& fieldName, const QVariant& value,
                      LocateOptions options = NoLocateOptions) const;
    MemTable filtered(const Predicate& predicate) const;

private:
    QList<int> columnsOf(const QString& fieldNames) const;
    QVariant converted(int column, const QVariant& value) const;
    MemTable withRows(const QList<int>& rows) const;

    QString name_;
    QList<FieldDef> fields_;
    QHash<QString, int> index_;   // case-folded name -> column
    QList<QPair<QString, QString>> params_;
    QList<Row> rows_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MemTable::LocateOptions)

inline const QVariant& RowView::value(int column) const { return table_->value(row_, column); }
inline const QVariant& RowView::value(const QString& field) const { return table_->value(row_, field); }

} // namespace tcezq
