/*
 * Keeps the table's field list and a case-folded name→column hash in step, with rows stored as
 * QVariant lists that each hold one cell per field. Values from callers pass through
 * coerceFieldValue, via converted, before they are stored. Searches run in a fixed chain:
 * columnsOf turns "A;B" into columns, keysFor brings the search values into held form, and
 * rowMatches tests each row. Sorting compares with compareFieldValues. Filtered copies share the
 * metadata and carry only the chosen rows.
 */
#include "platform/MemTable.h"

#include "platform/AppError.h"
#include "platform/FieldValue.h"

#include <algorithm>
#include <numeric>

namespace tcezq {
namespace {

// Both addField and fieldIndex go through this case folding, so "Codre" and "CODRE" reach the same
// column; the two must keep using the same key.
QString keyOf(const QString& name)
{
    return name.toCaseFolded();
}

QString quoted(const QVariant& value)
{
    return QStringLiteral("\"%1\"").arg(value.toString());
}

struct Key {
    int column;
    FieldType type;
    QVariant value;
};

// A NULL on either side matches only a NULL on the other. With PartialKey on a text field the key
// is a prefix, so "AB" matches "ABC". Otherwise the cell must compare equal, with case sensitivity
// taken from the options.
bool matches(const QVariant& cell, const Key& key, MemTable::LocateOptions options)
{
    const Qt::CaseSensitivity cs =
        options.testFlag(MemTable::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (!cell.isValid() || !key.value.isValid())
        return cell.isValid() == key.value.isValid();
    if (options.testFlag(MemTable::PartialKey) && isTextType(key.type))
        return cell.toString().startsWith(key.value.toString(), cs);
    return compareFieldValues(key.type, cell, key.value, cs) == 0;
}

bool rowMatches(const MemTable::Row& row, const QList<Key>& keys, MemTable::LocateOptions options)
{
    for (const Key& key : keys)
        if (!matches(row.at(key.column), key, options))
            return false;
    return true;
}

// The search values in the form the fields hold them; nullopt when one can't be (it
// then matches no row).
std::optional<QList<Key>> keysFor(const MemTable& table, const QList<int>& columns, const QVariantList& values,
                                  MemTable::LocateOptions options)
{
    // Each named field needs exactly one value, so a count mismatch throws rather than returning
    // no match.
    if (columns.size() != values.size())
        throw AppError(QStringLiteral("Pesquisa por %1 campos com %2 valores.")
                           .arg(columns.size())
                           .arg(values.size()));
    QList<Key> keys;
    for (int k = 0; k < columns.size(); ++k) {
        const FieldDef& f = table.field(columns[k]);
        const QVariant& v = values.at(k);
        // A prefix key for a text field skips coercion and is kept as plain text; a null or
        // invalid value becomes NULL.
        if (options.testFlag(MemTable::PartialKey) && isTextType(f.type)) {
            keys.append({columns[k], f.type, (v.isValid() && !v.isNull()) ? QVariant(v.toString()) : QVariant()});
            continue;
        }
        const std::optional<QVariant> c = coerceFieldValue(f, v);
        // One value that cannot take its field's type makes the whole key set unusable, so the
        // caller matches no row.
        if (!c)
            return std::nullopt;
        keys.append({columns[k], f.type, *c});
    }
    return keys;
}

} // namespace

MemTable::MemTable(const QList<FieldDef>& fields)
{
    for (const FieldDef& f : fields)
        addField(f);
}

int MemTable::fieldIndex(const QString& name) const
{
    return index_.value(keyOf(name), -1);
}

int MemTable::column(const QString& name) const
{
    const int c = fieldIndex(name);
    if (c < 0) {
        if (name_.isEmpty())
            throw AppError(QStringLiteral("Campo \"%1\" não encontrado.").arg(name));
        throw AppError(QStringLiteral("Campo \"%1\" não encontrado no documento \"%2\".").arg(name, name_));
    }
    return c;
}

// Both checks run before anything changes, so a rejected field leaves the table as it was.
void MemTable::addField(const FieldDef& field)
{
    if (field.name.isEmpty())
        throw AppError(QStringLiteral("Campo sem nome."));
    const QString key = keyOf(field.name);
    if (index_.contains(key))
        throw AppError(QStringLiteral("Campo \"%1\" repetido.").arg(field.name));
    // The current size is the index the field will occupy once appended. Existing rows are then
    // padded with NULL so each row keeps one cell per field.
    index_.insert(key, int(fields_.size()));
    fields_.append(field);
    for (Row& r : rows_)
        r.append(QVariant());
}

QVariant MemTable::converted(int column, const QVariant& value) const
{
    const FieldDef& f = fields_.at(column);
    std::optional<QVariant> v = coerceFieldValue(f, value);
    if (!v)
        throw AppError(QStringLiteral("Valor inválido para o campo \"%1\": %2.").arg(f.name, quoted(value)));
    return *v;
}

int MemTable::appendRow()
{
    // Row(n) holds n invalid QVariants, that is, n NULLs.
    rows_.append(Row(fields_.size()));
    return int(rows_.size()) - 1;
}

int MemTable::appendRow(const QVariantList& values)
{
    if (values.size() > fields_.size())
        throw AppError(QStringLiteral("Registro com %1 valores para %2 campos.")
                           .arg(values.size())
                           .arg(fields_.size()));
    Row r(fields_.size());
    // A conversion failure throws before the row is appended, so the table is unchanged. Columns
    // past values.size() stay NULL.
    for (int c = 0; c < values.size(); ++c)
        r[c] = converted(c, values.at(c));
    rows_.append(std::move(r));
    return int(rows_.size()) - 1;
}

int MemTable::appendHeldRow(Row values)
{
    // Pads a short row with NULL and drops extra values, keeping the row length equal to the field
    // count.
    values.resize(fields_.size());
    rows_.append(std::move(values));
    return int(rows_.size()) - 1;
}

void MemTable::setValue(int row, int column, const QVariant& value)
{
    // The value is converted before the assignment, so a failed conversion leaves the cell as it
    // was.
    rows_[row][column] = converted(column, value);
}

void MemTable::removeRow(int row)
{
    rows_.removeAt(row);
}

QList<int> MemTable::columnsOf(const QString& fieldNames) const
{
    QList<int> columns;
    // Empty and blank parts are skipped, so "ANO; ;CODRE" gives two columns. An unknown name
    // throws through column().
    for (const QString& part : fieldNames.split(u';', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            columns.append(column(name));
    }
    return columns;
}

void MemTable::sortBy(const QString& fieldNames, Qt::SortOrder order)
{
    sortBy(columnsOf(fieldNames), order);
}

void MemTable::sortBy(const QList<int>& columns, Qt::SortOrder order)
{
    // With no columns or fewer than two rows there is nothing to reorder.
    if (columns.isEmpty() || rows_.size() < 2)
        return;
    QList<FieldType> types;
    for (int c : columns)
        types.append(fields_.at(c).type);
    // Descending order flips the sign of each comparison, which also moves NULLs to the end.
    // stable_sort keeps rows with equal keys in their current order.
    const int sign = order == Qt::AscendingOrder ? 1 : -1;
    std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
        for (int k = 0; k < columns.size(); ++k) {
            const int c = compareFieldValues(types[k], a[columns[k]], b[columns[k]]);
            if (c != 0)
                return sign * c < 0;
        }
        // Rows equal on every key must compare as not-less, as the strict ordering stable_sort
        // needs.
        return false;
    });
}

int MemTable::locate(const QString& fieldNames, const QVariantList& values, LocateOptions options,
                     int from) const
{
    const std::optional<QList<Key>> keys = keysFor(*this, columnsOf(fieldNames), values, options);
    if (!keys)
        return -1;
    // A negative from is treated as 0; a from at or past the last row returns -1.
    for (int r = std::max(from, 0); r < rows_.size(); ++r)
        if (rowMatches(rows_.at(r), *keys, options))
            return r;
    return -1;
}

int MemTable::findIf(const Predicate& predicate, int from) const
{
    for (int r = std::max(from, 0); r < rows_.size(); ++r)
        if (predicate(RowView(*this, r)))
            return r;
    return -1;
}

QList<int> MemTable::rowsWhere(const QString& fieldName, const QVariant& value, LocateOptions options) const
{
    QList<int> out;
    // Only one value is supplied, so a fieldName naming more than one field throws in keysFor.
    const std::optional<QList<Key>> keys = keysFor(*this, columnsOf(fieldName), {value}, options);
    if (!keys)
        return out;
    for (int r = 0; r < rows_.size(); ++r)
        if (rowMatches(rows_.at(r), *keys, options))
            out.append(r);
    return out;
}

QList<int> MemTable::rowsWhere(const Predicate& predicate) const
{
    QList<int> out;
    for (int r = 0; r < rows_.size(); ++r)
        if (predicate(RowView(*this, r)))
            out.append(r);
    return out;
}

// The copy gets the same name, fields, index and parameters. Rows come in the order given, and an
// index listed twice is copied twice.
MemTable MemTable::withRows(const QList<int>& rows) const
{
    MemTable out;
    out.name_ = name_;
    out.fields_ = fields_;
    out.index_ = index_;
    out.params_ = params_;
    out.rows_.reserve(rows.size());
    for (int r : rows)
        out.rows_.append(rows_.at(r));
    return out;
}

MemTable MemTable::filtered(const QString& fieldName, const QVariant& value, LocateOptions options) const
{
    return withRows(rowsWhere(fieldName, value, options));
}

MemTable MemTable::filtered(const Predicate& predicate) const
{
    return withRows(rowsWhere(predicate));
}

} // namespace tcezq
