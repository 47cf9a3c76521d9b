/*
 * Holds a query result in memory for editing. Column names are upper-cased, and each row keeps its
 * original values, its current values and a state. Edits change only the current values and mark
 * the state; deleted rows move aside with their position so they can be restored. changes() gives
 * a saver the pending rows, mergeChanges accepts them after a save, and cancelChanges puts
 * everything back.
 */
#include "registries/RecordSet.h"

#include "platform/AppError.h"
#include "app/DatabaseError.h"
#include "app/FixedText.h"
#include "platform/MemTable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tcezq {

namespace {

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    // Falling back to text makes the integer 5 and the string "5" equal, so writing one over the
    // other marks nothing.
    return a == b || a.toString() == b.toString();
}

} // namespace

void RecordSet::load(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // High precision asks the driver to return numeric columns as text rather than doubles, so
    // amounts keep their exact digits.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Errors are thrown before clear(), so a failed load leaves the earlier rows in place.
    if (!q.prepare(sql))
        throw plainDatabaseError(q.lastError(), sql, db);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw plainDatabaseError(q.lastError(), sql, db);

    const QSqlRecord record = q.record();
    const QList<int> lengths = fixedTextLengths(record);
    clear();
    for (int c = 0; c < record.count(); ++c)
        columns_ << record.fieldName(c).toUpper();
    while (q.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int c = 0; c < record.count(); ++c) {
            const QVariant v = q.value(c);
            // Nulls stay an invalid QVariant. Other values go through fixedTextValue with their
            // column's length, or -1 when fixedTextLengths gave none.
            row << (v.isNull() ? QVariant() : fixedTextValue(v, lengths.value(c, -1)));
        }
        // Original and current start equal, so a freshly loaded row is not a change.
        rows_.append({row, row, RowState::Unchanged});
    }
}

void RecordSet::load(const MemTable& table)
{
    clear();
    for (const FieldDef& f : table.fields())
        columns_ << f.name.toUpper();
    for (int r = 0; r < table.rowCount(); ++r) {
        const QVariantList row = table.row(r);
        rows_.append({row, row, RowState::Unchanged});
    }
}

void RecordSet::clear()
{
    columns_.clear();
    rows_.clear();
    deleted_.clear();
}

void RecordSet::addDerivedColumn(const QString& name,
                                 const std::function<QVariant(const RecordSet&, int row)>& valueOf)
{
    // Values are computed against the existing columns before the new column is appended. They are
    // stored as originals too, so a derived column is never a pending change. Deleted rows get a
    // null, so every row keeps the same width.
    QList<QVariant> values;
    for (int r = 0; r < rows_.size(); ++r)
        values << valueOf(*this, r);
    columns_ << name.toUpper();
    for (int r = 0; r < rows_.size(); ++r) {
        rows_[r].original << values[r];
        rows_[r].current << values[r];
    }
    for (Record& d : deleted_) {
        d.original << QVariant();
        d.current << QVariant();
    }
}

int RecordSet::column(const QString& name) const
{
    // The lookup ignores case, and with repeated names the first one wins.
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int RecordSet::columnOrThrow(const QString& name) const
{
    const int c = column(name);
    if (c < 0)
        throw AppError(QStringLiteral("Campo \"%1\" não encontrado.").arg(name));
    return c;
}

QVariant RecordSet::value(int row, int column) const
{
    return rows_.at(row).current.value(column);
}

QVariant RecordSet::value(int row, const QString& name) const
{
    return value(row, columnOrThrow(name));
}

void RecordSet::setValue(int row, const QString& name, const QVariant& value)
{
    setValue(row, columnOrThrow(name), value);
}

void RecordSet::setValue(int row, int column, const QVariant& value)
{
    Record& r = rows_[row];
    // Setting an equal value is ignored, but setting a value back to its original leaves the row
    // Modified.
    if (sameValue(r.current.at(column), value))
        return;
    r.current[column] = value;
    if (r.state == RowState::Unchanged)
        r.state = RowState::Modified;
}

int RecordSet::appendRow(const QVariantMap& defaults)
{
    Record r;
    for (int c = 0; c < columns_.size(); ++c) {
        r.original << QVariant();
        r.current << QVariant();
    }
    // An unknown default column throws before the row is appended, so the set stays as it was.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        r.current[columnOrThrow(it.key())] = it.value();
    r.state = RowState::Inserted;
    rows_.append(r);
    return int(rows_.size()) - 1;
}

void RecordSet::deleteRow(int row)
{
    Record r = rows_.takeAt(row);
    // A deleted inserted row simply vanishes, since it was never saved.
    if (r.state == RowState::Inserted)
        return;
    r.state = RowState::Deleted;
    r.shownAt = row;
    deleted_.append(r);
}

bool RecordSet::hasChanges() const
{
    if (!deleted_.isEmpty())
        return true;
    for (const Record& r : rows_)
        if (r.state != RowState::Unchanged)
            return true;
    return false;
}

QList<RecordSet::Record> RecordSet::changes() const
{
    // Deletions come first, then the changed rows in list order.
    QList<Record> out = deleted_;
    for (const Record& r : rows_)
        if (r.state != RowState::Unchanged)
            out.append(r);
    return out;
}

void RecordSet::cancelChanges()
{
    // Deletions go back before any row is reverted. Reverting runs backwards so that removing an
    // inserted row does not shift rows still to be visited.
    restoreDeleted();
    for (int i = int(rows_.size()) - 1; i >= 0; --i)
        revertRow(i);
}

void RecordSet::revertRow(int row)
{
    Record& r = rows_[row];
    if (r.state == RowState::Inserted) {
        rows_.removeAt(row);
        return;
    }
    r.current = r.original;
    r.state = RowState::Unchanged;
}

void RecordSet::restoreDeleted()
{
    // Restoring from the last deletion backwards fits each shownAt to the list it was taken from.
    // Deleting B (at 1) and then C (at 1) from A, B, C leaves A; C goes back at 1, then B at 1,
    // giving A, B, C again.
    for (int i = int(deleted_.size()) - 1; i >= 0; --i) {
        Record r = deleted_[i];
        r.current = r.original;
        r.state = RowState::Unchanged;
        // The position is clamped when the list is now shorter than it was.
        rows_.insert(qBound(0, r.shownAt, int(rows_.size())), r);
    }
    deleted_.clear();
}

void RecordSet::mergeChanges()
{
    // After a save the current values become the originals and the deletions are forgotten.
    deleted_.clear();
    for (Record& r : rows_) {
        r.original = r.current;
        r.state = RowState::Unchanged;
    }
}

int RecordSet::findPrefix(const QString& name, const QString& text, int from) const
{
    const int c = columnOrThrow(name);
    // A negative from starts at the first row; the match is a prefix of the text form and ignores
    // case.
    for (int r = qMax(0, from); r < rows_.size(); ++r)
        if (rows_[r].current.at(c).toString().startsWith(text, Qt::CaseInsensitive))
            return r;
    return -1;
}

int RecordSet::find(const QString& name, const QVariant& value) const
{
    const int c = columnOrThrow(name);
    for (int r = 0; r < rows_.size(); ++r)
        if (!rows_[r].current.at(c).isNull() && rows_[r].current.at(c).toString() == value.toString())
            return r;
    return -1;
}

} // namespace tcezq
