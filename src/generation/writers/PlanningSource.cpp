/*
 * Loads an annex's rows either by running its table query and copying the result into an in-memory
 * table, or by reading the planning module's document, depending on the run's year. It then checks
 * that every column the layout names is present and sorts by the order column, so the writer can
 * read fields by name in a fixed order.
 */
#include "generation/writers/PlanningSource.h"

#include "platform/AppError.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/writers/PlanningAnnex.h"
#include "platform/DataPacket.h"

#include <QDir>
#include <QSqlField>

namespace tcezq {
namespace {

// A field of the table for a column of the query: integers stay integers, NUMERIC
// (read exactly, as decimal text) stays exact, the rest is text or a date.
FieldDef fieldOf(const QSqlField& column)
{
    const QString name = column.name().toUpper();
    switch (column.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return FieldDef::largeInt(name);
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating columns become BCD of 18 digits, with 4 decimals when the driver reports no
        // precision.
        return FieldDef::fmtBcd(name, 18, column.precision() > 0 ? column.precision() : 4);
    case QMetaType::QDate:
        return FieldDef::date(name);
    case QMetaType::QDateTime:
        return FieldDef::dateTime(name);
    default:
        return FieldDef::wideString(name, column.length() > 0 ? column.length() : 0);
    }
}

MemTable fromDatabase(const PlanningAnnex& annex, const RunContext& c)
{
    const SqlText sql = planningQuery(annex, c);
    SqlQuery q(c.db, sql.text);
    q.exec(sql.values);
    // The field types come from the executed query before any row is fetched, so the table's
    // fields exist before rows are appended.
    const QSqlRecord record = q.raw().record();
    QList<FieldDef> fields;
    for (int i = 0; i < record.count(); ++i)
        fields.append(fieldOf(record.field(i)));
    MemTable table(fields);
    table.setName(annex.table);
    while (q.next()) {
        QVariantList values;
        for (int i = 0; i < record.count(); ++i)
            values.append(q.value(i));
        table.appendRow(values);
    }
    return table;
}

} // namespace

bool planningFromDatabase(const RunContext& c)
{
    // A year that isn't a number reads as 0 and so takes the document path.
    return c.year.trimmed().toInt() > 2013;
}

SqlText planningQuery(const PlanningAnnex& annex, const RunContext& c)
{
    // The table name is one of the fixed planning tables, never a value from outside.
    return {QStringLiteral("SELECT * FROM ") + annex.table + QStringLiteral(" WHERE ANO = ? "), {c.year}};
}

MemTable planningRows(const PlanningAnnex& annex, const RunContext& c)
{
    const bool database = planningFromDatabase(c);
    MemTable rows = database ? fromDatabase(annex, c) : DataPacket::readFile(c.dataDir + annex.document);
    // The order column plus each field's column once; blank and zero fields have no column and are
    // skipped.
    QStringList needed{annex.orderColumn};
    for (const PlanningField& f : annex.fields)
        if (!f.column.isEmpty() && !needed.contains(f.column))
            needed.append(f.column);
    for (const QString& column : needed)
        if (!rows.hasField(column))
            throw AppError(QStringLiteral("%1 não tem o campo \"%2\" do Anexo %3.")
                               .arg(database ? QStringLiteral("A tabela ") + annex.table
                                             : QStringLiteral("O arquivo ")
                                                   + QDir::toNativeSeparators(c.dataDir + annex.document),
                                    column, annex.number));
    rows.sortBy(annex.orderColumn);
    return rows;
}

} // namespace tcezq
