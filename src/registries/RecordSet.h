#pragma once
// The rows a maintenance window shows, with their change log: each row keeps the
// values it was read with and the values it holds now. Edits, new rows and deleted
// rows stay in the log until they are written (ChangeApplier) and merged, or until
// the log is cancelled. Column names match without regard to case.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace tcezq {

class MemTable;

class RecordSet {
public:
    enum class RowState { Unchanged, Modified, Inserted, Deleted };

    struct Record {
        QVariantList original;   // as read (NULLs for an inserted row)
        QVariantList current;
        RowState state = RowState::Unchanged;
        int shownAt = -1;        // a deleted row: where it was shown
    };

    RecordSet() = default;
    explicit RecordSet(QStringList columns) : columns_(std::move(columns)) {}

    // Replaces columns and rows with the result of sql (values bound in order),
    // NUMERIC read exactly, CHAR(n) cut back to n characters. The log is emptied.
    // AppError with the database's text when the query fails.
    void load(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
    // Columns and rows of a document table; the log is emptied.
    void load(const MemTable& table);
    void clear();
    // Adds a column that is shown but never written: its value for each row comes
    // from valueOf, as read and as held.
    void addDerivedColumn(const QString& name, const std::function<QVariant(const RecordSet&, int row)>& valueOf);

    const QStringList& columns() const { return columns_; }
    int columnCount() const { return int(columns_.size()); }
    int column(const QString& name) const;        // -1 when absent

    // Rows shown: every row but the deleted ones, in their order.
    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& name) const;
    QString text(int row, const QString& name) const { return value(row, name).toString(); }
    RowState state(int row) const { return rows_.at(row).state; }

    // Sets a value; an unchanged row becomes modified (setting the value it already
    // holds changes nothing). AppError when the column is unknown.
    void setValue(int row, const QString& name, const QVariant& value);
    void setValue(int row, int column, const QVariant& value);
    // Appends a new row holding defaults (other columns NULL); returns its index.
    int appendRow(const QVariantMap& defaults = {});
    // Removes a row from the rows shown; a row read from the database stays in the
    // log as deleted, a new row is simply dropped.
    void deleteRow(int row);

    // The log.
    bool hasChanges() const;
    QList<Record> changes() const;        // modified, inserted and deleted rows
    // Back to the rows as read (edits undone, new rows dropped, deleted rows back).
    void cancelChanges();
    // The rows as they are now become the rows as read.
    void mergeChanges();
    // Undoes the changes of one shown row (a modified row gets its values back, a
    // new row is dropped).
    void revertRow(int row);
    // Puts the deleted rows back where they were shown.
    void restoreDeleted();

    // The first row from `from` on whose column begins with text, without regard to
    // case; -1 when none.
    int findPrefix(const QString& name, const QString& text, int from = 0) const;
    // The first row whose column equals value exactly; -1 when none.
    int find(const QString& name, const QVariant& value) const;

private:
    int columnOrThrow(const QString& name) const;

    QStringList columns_;
    QList<Record> rows_;
    QList<Record> deleted_;
};

} // namespace tcezq
