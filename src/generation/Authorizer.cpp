/*
 * Finds the expense authoriser's name, post and CPF by trying up to four look-ups in a fixed
 * order, and settles each attribute on its own. find runs the steps. firstRow keeps each look-up's
 * first row in an Answer tied to the values it was bound with, so repeated calls for the same date
 * and entity run no new query. unit reads the whole unit table once into units_. The free
 * authorizerFor builds a new Authorizer for each call, so nothing it reads is kept past that call.
 */
#include "generation/Authorizer.h"

#include "app/SqlQuery.h"
#include "generation/writers/ColumnText.h"

namespace tcezq {
namespace {

// Both ends of the period count, since PERINICI <= date and PERFINAL >= date; the values are bound
// in the order date, date, entity.
const QString kPeriodSql =
    QStringLiteral("SELECT * FROM ORDENPER WHERE PERINICI <= ? AND PERFINAL >= ? AND EMPRESA = ?");
const QString kUnitSql = QStringLiteral("SELECT CODLO, NOME, CARGO, CPF FROM TABAUTORIZADOR");
const QString kEntitySql = QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?");
const QString kClientSql = QStringLiteral("SELECT * FROM CADCLI");

bool blank(const QString& s)
{
    // A text of spaces only counts as blank, so it settles nothing in steps 1 and 2.
    return s.trimmed().isEmpty();
}

QString columnText(const SqlQuery& q, const QString& column)
{
    return textOf(q.value(column));
}

// The first row of the statement for those values, read once per values: false when
// it returns no row.
bool firstRow(Authorizer::Answer& answer, const QSqlDatabase& db, const QString& sql, const QVariantList& values,
              const QString& name, const QString& position, const QString& taxId, AuthorizerInfo& row)
{
    // The query runs again only when it was never asked or when its values differ. Only the first
    // row is read. The Answer is replaced as a whole, so a miss leaves row with empty texts.
    if (!answer.asked || answer.values != values) {
        SqlQuery q(db, sql);
        q.exec(values);
        answer = Authorizer::Answer{true, values, q.next(), {}};
        if (answer.found) {
            answer.row.name = columnText(q, name);
            answer.row.position = columnText(q, position);
            // An empty CPF column name means no CPF is read, which is how the client record gets
            // an empty CPF.
            answer.row.taxId = taxId.isEmpty() ? QString() : columnText(q, taxId);
        }
    }
    // The row is copied out even on a miss, and the caller then gets empty texts.
    row = answer.row;
    return answer.found;
}

// Takes a value found by a look-up step that counts only what is not blank.
void takeIfNotBlank(QString& result, bool& found, const QString& value)
{
    // Once an attribute is found, later steps cannot change it. A blank value leaves the attribute
    // open for the next step.
    if (!found && !blank(value)) {
        result = value;
        found = true;
    }
}

} // namespace

Authorizer::Authorizer(const QSqlDatabase& db) : db_(db) {}

Authorizer::~Authorizer() = default;

const AuthorizerInfo* Authorizer::unit(const QString& unitCode)
{
    // The first call reads every unit. Keys and the looked-up code both lose their trailing
    // blanks, so "12  " matches "12". With a repeated CODLO, the row read last replaces the
    // earlier ones.
    if (!unitsRead_) {
        SqlQuery q(db_, kUnitSql);
        q.exec();
        while (q.next())
            units_.insert(withoutTrailingBlanks(columnText(q, QStringLiteral("CODLO"))),
                          {columnText(q, QStringLiteral("NOME")), columnText(q, QStringLiteral("CARGO")),
                           columnText(q, QStringLiteral("CPF"))});
        unitsRead_ = true;
    }
    const auto it = units_.constFind(withoutTrailingBlanks(unitCode));
    // units_ is only filled inside the one-time read, so the pointer stays valid while this
    // Authorizer lives.
    return it == units_.constEnd() ? nullptr : &it.value();
}

AuthorizerInfo Authorizer::find(const QDate& date, const QString& unitCode, int entity)
{
    AuthorizerInfo result;
    // The flags are kept apart from the texts so that step 3 knows which attributes earlier steps
    // settled.
    bool name = false, position = false, taxId = false; // attribute settled

    // 1. The entity's authorisation period in force on the date.
    AuthorizerInfo row;
    // Skipped for an entity of 0 or below, and for a null or invalid date.
    if (entity > 0 && date.isValid()
        && firstRow(period_, db_, kPeriodSql, {date, date, entity}, QStringLiteral("AUTORIZADOR_NOME"),
                    QStringLiteral("AUTORIZADOR_CARGO"), QStringLiteral("CPF"), row)) {
        takeIfNotBlank(result.name, name, row.name);
        takeIfNotBlank(result.position, position, row.position);
        takeIfNotBlank(result.taxId, taxId, row.taxId);
    }
    if (name && position && taxId)
        return result;

    // 2. The authoriser registered for the unit.
    if (const AuthorizerInfo* u = blank(unitCode) ? nullptr : unit(unitCode)) {
        takeIfNotBlank(result.name, name, u->name);
        takeIfNotBlank(result.position, position, u->position);
        takeIfNotBlank(result.taxId, taxId, u->taxId);
    }
    if (name && position && taxId)
        return result;

    // 3. The entity's own expense authoriser, blank or not.
    if (entity > 0
        && firstRow(entity_, db_, kEntitySql, {entity}, QStringLiteral("NOME_ORDENA"),
                    QStringLiteral("CARGO_ORDENA"), QStringLiteral("CPF_ORDENA"), row)) {
        // Step 3 fills every attribute still unsettled, even with a blank text. Step 4 tests for
        // blank rather than the flags, so a blank name taken here can still be filled from the
        // client record.
        if (!name)
            result.name = row.name;
        if (!position)
            result.position = row.position;
        if (!taxId)
            result.taxId = row.taxId;
    }

    // 4. While still blank, the client record's authoriser (it has no CPF).
    if (blank(result.name) || blank(result.position) || blank(result.taxId)) {
        if (firstRow(client_, db_, kClientSql, {}, QStringLiteral("AUTORIZN"), QStringLiteral("AUTORIZC"), QString(),
                     row)) {
            if (blank(result.name))
                result.name = row.name;
            if (blank(result.position))
                result.position = row.position;
            if (blank(result.taxId))
                result.taxId = row.taxId;
        }
    }
    return result;
}

QString Authorizer::authorizerFor(const QString& attribute, const QDate& date, const QString& unitCode, int entity)
{
    // All the look-ups run even when only one attribute is asked for. The attribute names match
    // exactly, including case.
    const AuthorizerInfo a = find(date, unitCode, entity);
    if (attribute == QLatin1String("NOME"))
        return a.name;
    if (attribute == QLatin1String("CARGO"))
        return a.position;
    if (attribute == QLatin1String("CPF"))
        return a.taxId;
    return QString();
}

QList<NamedSql> Authorizer::statements(const QDate& date, int entity)
{
    // The same texts find sends, with the values it would bind. The unit and client statements
    // take none.
    return {
        {QStringLiteral("Authoriser by period"), {kPeriodSql, {date, date, entity}}},
        {QStringLiteral("Authorisers of the units"), {kUnitSql, {}}},
        {QStringLiteral("Authoriser of the entity"), {kEntitySql, {entity}}},
        {QStringLiteral("Authoriser of the client record"), {kClientSql, {}}},
    };
}

QString authorizerFor(const QSqlDatabase& db, const QString& attribute, const QDate& date, const QString& unitCode,
                            int entity)
{
    return Authorizer(db).authorizerFor(attribute, date, unitCode, entity);
}

} // namespace tcezq
