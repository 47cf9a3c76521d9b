#include "generation/Authorizer.h"

#include "app/SqlQuery.h"
#include "generation/writers/ColumnText.h"

namespace tcezq {
namespace {

const QString kPeriodSql =
    QStringLiteral("SELECT * FROM ORDENPER WHERE PERINICI <= ? AND PERFINAL >= ? AND EMPRESA = ?");
const QString kUnitSql = QStringLiteral("SELECT CODLO, NOME, CARGO, CPF FROM TABAUTORIZADOR");
const QString kEntitySql = QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?");
const QString kClientSql = QStringLiteral("SELECT * FROM CADCLI");

bool blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

QString columnText(const SqlQuery& q, const QString& column)
{
    return textOf(q.value(column));
}

// The first row of the statement for those values, read once per values: false when
// it returns no row.
bool firstRow(Authorizer::Answer& answer, const QSqlDatabase& db, const QString& sql, const QVariantList& values,
              const QString& nome, const QString& cargo, const QString& cpf, AuthorizerInfo& row)
{
    if (!answer.asked || answer.values != values) {
        SqlQuery q(db, sql);
        q.exec(values);
        answer = Authorizer::Answer{true, values, q.next(), {}};
        if (answer.found) {
            answer.row.nome = columnText(q, nome);
            answer.row.cargo = columnText(q, cargo);
            answer.row.cpf = cpf.isEmpty() ? QString() : columnText(q, cpf);
        }
    }
    row = answer.row;
    return answer.found;
}

// Takes a value found by a look-up step that counts only what is not blank.
void takeIfNotBlank(QString& result, bool& found, const QString& value)
{
    if (!found && !blank(value)) {
        result = value;
        found = true;
    }
}

} // namespace

Authorizer::Authorizer(const QSqlDatabase& db) : db_(db) {}

Authorizer::~Authorizer() = default;

const AuthorizerInfo* Authorizer::unit(const QString& codLo)
{
    if (!unitsRead_) {
        SqlQuery q(db_, kUnitSql);
        q.exec();
        while (q.next())
            units_.insert(withoutTrailingBlanks(columnText(q, QStringLiteral("CODLO"))),
                          {columnText(q, QStringLiteral("NOME")), columnText(q, QStringLiteral("CARGO")),
                           columnText(q, QStringLiteral("CPF"))});
        unitsRead_ = true;
    }
    const auto it = units_.constFind(withoutTrailingBlanks(codLo));
    return it == units_.constEnd() ? nullptr : &it.value();
}

AuthorizerInfo Authorizer::find(const QDate& data, const QString& codLo, int entidade)
{
    AuthorizerInfo result;
    bool nome = false, cargo = false, cpf = false; // attribute settled

    // 1. The entity's authorisation period in force on the date.
    AuthorizerInfo row;
    if (entidade > 0 && data.isValid()
        && firstRow(period_, db_, kPeriodSql, {data, data, entidade}, QStringLiteral("AUTORIZADOR_NOME"),
                    QStringLiteral("AUTORIZADOR_CARGO"), QStringLiteral("CPF"), row)) {
        takeIfNotBlank(result.nome, nome, row.nome);
        takeIfNotBlank(result.cargo, cargo, row.cargo);
        takeIfNotBlank(result.cpf, cpf, row.cpf);
    }
    if (nome && cargo && cpf)
        return result;

    // 2. The authoriser registered for the unit.
    if (const AuthorizerInfo* u = blank(codLo) ? nullptr : unit(codLo)) {
        takeIfNotBlank(result.nome, nome, u->nome);
        takeIfNotBlank(result.cargo, cargo, u->cargo);
        takeIfNotBlank(result.cpf, cpf, u->cpf);
    }
    if (nome && cargo && cpf)
        return result;

    // 3. The entity's own expense authoriser, blank or not.
    if (entidade > 0
        && firstRow(entity_, db_, kEntitySql, {entidade}, QStringLiteral("NOME_ORDENA"),
                    QStringLiteral("CARGO_ORDENA"), QStringLiteral("CPF_ORDENA"), row)) {
        if (!nome)
            result.nome = row.nome;
        if (!cargo)
            result.cargo = row.cargo;
        if (!cpf)
            result.cpf = row.cpf;
    }

    // 4. While still blank, the client record's authoriser (it has no CPF).
    if (blank(result.nome) || blank(result.cargo) || blank(result.cpf)) {
        if (firstRow(client_, db_, kClientSql, {}, QStringLiteral("AUTORIZN"), QStringLiteral("AUTORIZC"), QString(),
                     row)) {
            if (blank(result.nome))
                result.nome = row.nome;
            if (blank(result.cargo))
                result.cargo = row.cargo;
            if (blank(result.cpf))
                result.cpf = row.cpf;
        }
    }
    return result;
}

QString Authorizer::authorizerFor(const QString& campo, const QDate& data, const QString& codLo, int entidade)
{
    const AuthorizerInfo a = find(data, codLo, entidade);
    if (campo == QLatin1String("NOME"))
        return a.nome;
    if (campo == QLatin1String("CARGO"))
        return a.cargo;
    if (campo == QLatin1String("CPF"))
        return a.cpf;
    return QString();
}

QList<NamedSql> Authorizer::statements(const QDate& data, int entidade)
{
    return {
        {QStringLiteral("Authoriser by period"), {kPeriodSql, {data, data, entidade}}},
        {QStringLiteral("Authorisers of the units"), {kUnitSql, {}}},
        {QStringLiteral("Authoriser of the entity"), {kEntitySql, {entidade}}},
        {QStringLiteral("Authoriser of the client record"), {kClientSql, {}}},
    };
}

QString authorizerFor(const QSqlDatabase& db, const QString& campo, const QDate& data, const QString& codLo,
                            int entidade)
{
    return Authorizer(db).authorizerFor(campo, data, codLo, entidade);
}

} // namespace tcezq
