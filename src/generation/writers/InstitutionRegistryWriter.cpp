// Writer Anx42.
#include "generation/writers/InstitutionRegistryWriter.h"

#include "app/Progress.h"
#include "generation/Authorizer.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/ColumnText.h"

#include <QDate>
#include <QDateTime>

#include <utility>

namespace tcezq {
namespace {

// A text of only whitespace counts as blank, as does an empty one.
bool blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// A tax number without its ".", "/" and "-" (written zero-filled to its field).
QString taxDigits(const QString& value)
{
    // "12.345.678/0001-95" becomes the 14 digits "12345678000195", and "123.456.789-09" becomes
    // 11.
    QString n = value;
    n.remove(QLatin1Char('.'));
    n.remove(QLatin1Char('/'));
    n.remove(QLatin1Char('-'));
    return n;
}

// The entity condition: one entity, or every institution for the consolidated body.
SqlText entityCondition(const RunContext& c)
{
    // Entity "0" gives an empty condition, so the query reads every row of TABEMPRESA. Otherwise
    // the condition opens the only WHERE of the query, which is why it starts with WHERE rather
    // than AND.
    if (c.entity == QLatin1String("0"))
        return {};
    return {QStringLiteral(" WHERE A.EMPRESA = ? "), {c.entity}};
}

SqlText institutionQuery(const RunContext& c)
{
    SqlText s;
    // NORMA and DTNORMA come from paramorc, and CIDADE and UF from CADCLI, so every institution
    // line carries the same law and city. writeBody reads these columns by position, 0 for NORMA
    // through 13 for UF, so the select list must keep its order. A tipo the CASE does not list
    // gives a NULL NATUREZA.
    s.add(QStringLiteral(
        "SELECT (select Z.lei from paramorc Z) AS NORMA, (select Z.dtlei from paramorc Z) AS DTNORMA, "
        "A.empresa AS CODINSTITUT, A.nome AS UNIDADEGESTORA, A.cgc AS CNPJ, '1' AS PERSONALIDADE, "
        "CASE WHEN A.adm = 'D' THEN '1' else '2' END AS ADMINISTRACAO, "
        "CASE WHEN A.tipo = '1' THEN '11' WHEN A.tipo = '2' THEN '03' WHEN A.tipo = '3' THEN '12' "
        "WHEN A.tipo = '4' THEN '07' WHEN A.tipo = '5' THEN '02' WHEN A.tipo = '6' THEN '05' "
        "WHEN A.tipo = '7' THEN '04' WHEN A.tipo = '8' THEN '07' WHEN A.tipo = '9' THEN '13' "
        "WHEN A.tipo = '10' THEN '09' END AS NATUREZA, '1' AS SITU, A.ENDERECO AS LOGRADOURO, A.bairro, A.cep, "
        "(SELECT Z.cid FROM CADCLI Z) AS CIDADE, (SELECT Z.est FROM CADCLI Z) AS UF FROM TABEMPRESA A"));
    const SqlText cond = entityCondition(c);
    return s.add(cond.text, cond.values);
}

SqlText responsibleQuery(const RunContext& c)
{
    SqlText s;
    // Read by position in writeBody: 0 and 1 are the mandate years, and 10 is the institution
    // code.
    s.add(QStringLiteral(
        "SELECT inimandato_ordena AS DATAINICIO, fimmandato_ordena AS DATAFIM, nome_ordena AS NOME, "
        "cpf_ordena AS CPF, cargo_ordena AS CARGO, end_ordena AS LOGRADOURO, bairro_ordena AS BAIRRO, "
        "cep_ordena AS CEP, cidade_ordena AS CIDADE, uf_ordena AS UF, empresa AS CODINSTITUT FROM TABEMPRESA A"));
    const SqlText cond = entityCondition(c);
    return s.add(cond.text, cond.values);
}

SqlText entityKindQuery(const RunContext& c)
{
    return {QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = ?"), {c.entity}};
}

// The kind of entity decides the power of its budget units: the legislative ("01")
// for an entity of type 2 (the council), the executive ("02") for any other. Empty
// for the consolidated body: every unit.
QString powerOf(const RunContext& c)
{
    if (c.entity == QLatin1String("0"))
        return QString();
    // Used only for a single entity; no row, or a TIPO that does not read as a whole number, gives
    // 0 and so the executive power.
    const SqlText kind = entityKindQuery(c);
    SqlQuery q(c.db, kind.text);
    q.exec(kind.values);
    // A type that is not a whole number is no council.
    const int tipo = q.next() ? columnText(q.value(0)).trimmed().toInt() : 0;
    return tipo == 2 ? QStringLiteral("01") : QStringLiteral("02");
}

SqlText powerCondition(const QString& poder)
{
    // An empty power adds nothing, so the units of every power but "99" are listed. The condition
    // is appended after the "<> '99'" test, hence the AND.
    if (poder.isEmpty())
        return {};
    return {QStringLiteral(" AND PODER = ? "), {poder}};
}

// The managing institution of the units for the consolidated body is the entity of
// type 1 (the lowest-numbered one, should two be registered so).
SqlText unitQuery(const QString& poder)
{
    SqlText s;
    // Column 5, CODINSTUG, is used only for the consolidated body; for a single entity writeBody
    // writes the run's entity instead.
    s.add(QStringLiteral("SELECT codlo AS CODINSTITUT, nome, '1' AS SITU, lei_numero AS NORMA, dt_lei AS DTNORMA, "
                         "(SELECT MIN(Z.EMPRESA) FROM TABEMPRESA Z WHERE Z.tipo = 1) AS CODINSTUG "
                         "FROM tabunidade A WHERE A.poder <> '99' "));
    const SqlText cond = powerCondition(poder);
    return s.add(cond.text, cond.values);
}

SqlText unitResponsibleQuery(const QString& poder)
{
    SqlText s;
    s.add(QStringLiteral("SELECT codlo AS CODINSTITUT, nome, '1' AS SITU FROM tabunidade A WHERE A.poder <> '99' "));
    const SqlText cond = powerCondition(poder);
    return s.add(cond.text, cond.values);
}

// Writes the four record kinds in a fixed order: institutions (1), responsible persons (2), budget
// units (3) and unit responsibles (4). It shares one progress range across the four queries,
// growing the range as each query opens. Because of this, the bar's range only covers the queries
// opened so far.
class RegistryFile {
public:
    RegistryFile(RunContext& c) : c_(c), f_(*c.file), p_(*c.progress) {}
    void writeBody();

private:
    // Runs a query and makes room for its rows in the file bar.
    void open(SqlQuery& q, const SqlText& s);
    void line(const QString& text);
    void logBlank(const QString& tabela, const QString& campo);

    RunContext& c_;
    SubmissionFile& f_;
    Progress& p_;
    int range_ = 0;
    int done_ = 0;
};

void RegistryFile::open(SqlQuery& q, const SqlText& s)
{
    q.exec(s.values);
    // The range adds each query's size before its rows are written, so done_ stays within it as
    // lines go out.
    range_ += q.size();
    p_.setFileRange(range_);
}

void RegistryFile::line(const QString& text)
{
    // Every record line of this file goes through here, so done_ counts lines written.
    f_.writeLine(text);
    p_.setFileValue(++done_);
    p_.pump();
}

// Every check of this file reports an empty field on record "1".
void RegistryFile::logBlank(const QString& tabela, const QString& campo)
{
    // The sequence is read at log time, before the line the problem belongs to is written.
    f_.logProblem(QStringLiteral("1"), f_.seq(), tabela, campo, 1);
}

void RegistryFile::writeBody()
{
    const SqlText iq = institutionQuery(c_);
    SqlQuery institutions(c_.db, iq.text);
    open(institutions, iq);
    // Only the budget law's date is checked here; the other fields are written as they come.
    while (institutions.next()) {
        const QString dtnorma = columnText(institutions.value(1));
        if (blank(dtnorma))
            logBlank(QStringLiteral("DATA DA LEI"), QStringLiteral("DATA DA LEI ORÇAMENTÁRIA"));
        LineFields l(f_, QStringLiteral("1"));
        // The fields follow record 1's fixed layout; the two space runs fill places the record
        // leaves empty.
        line(fieldsInOrder({QStringLiteral("1"),
                   l.digits(columnText(institutions.value(2)), QStringLiteral("CODINSTITUT"), 10),
                   l.text(columnText(institutions.value(3)), QStringLiteral("UNIDADEGESTORA"), 100),
                   l.digits(taxDigits(columnText(institutions.value(4))), QStringLiteral("CNPJ"), 14),
                   l.text(columnText(institutions.value(5)), QStringLiteral("PERSONALIDADE"), 1),
                   l.text(columnText(institutions.value(6)), QStringLiteral("ADMINISTRACAO"), 1),
                   l.text(columnText(institutions.value(7)), QStringLiteral("NATUREZA"), 2),
                   l.text(columnText(institutions.value(8)), QStringLiteral("SITU"), 1),
                   l.text(columnText(institutions.value(0)), QStringLiteral("NORMA"), 20),
                   l.text(dtnorma, QStringLiteral("DTNORMA"), 10),
                   l.text(columnText(institutions.value(9)), QStringLiteral("LOGRADOURO"), 50),
                   l.text(columnText(institutions.value(10)), QStringLiteral("BAIRRO"), 50),
                   spaces(10),
                   spaces(50),
                   l.digits(columnText(institutions.value(11)), QStringLiteral("CEP"), 10),
                   l.text(columnText(institutions.value(12)), QStringLiteral("CIDADE"), 50),
                   l.text(columnText(institutions.value(13)), QStringLiteral("UF"), 2)}));
    }

    const SqlText rq = responsibleQuery(c_);
    SqlQuery responsibles(c_.db, rq.text);
    open(responsibles, rq);
    while (responsibles.next()) {
        // Only the name is checked for record 2.
        const QString nome = columnText(responsibles.value(2));
        if (blank(nome))
            logBlank(QStringLiteral("NOME RESPONSÁVEL"), QStringLiteral("NOME DO RESPONSÁVEL DA UNIDADE GESTORA"));
        const QString inicio = columnText(responsibles.value(0));
        const QString fim = columnText(responsibles.value(1));
        LineFields l(f_, QStringLiteral("2"));
        line(fieldsInOrder({QStringLiteral("2"),
                   l.digits(taxDigits(columnText(responsibles.value(3))), QStringLiteral("CPF"), 11),
                   l.text(nome, QStringLiteral("NOME"), 100),
                   l.text(columnText(responsibles.value(4)), QStringLiteral("CARGO"), 30),
                   QStringLiteral("3"),
                   l.text(blank(inicio) ? QString() : QStringLiteral("01/01/") + inicio,
                                            QStringLiteral("DATAINICIO"), 10),
                   l.text(blank(fim) ? QString() : QStringLiteral("31/12/") + fim, QStringLiteral("DATAFIM"), 10),
                   l.text(columnText(responsibles.value(5)), QStringLiteral("LOGRADOURO"), 50),
                   l.text(columnText(responsibles.value(6)), QStringLiteral("BAIRRO"), 50),
                   spaces(5),
                   spaces(50),
                   l.digits(columnText(responsibles.value(7)), QStringLiteral("CEP"), 10),
                   l.text(columnText(responsibles.value(8)), QStringLiteral("CIDADE"), 30),
                   l.text(columnText(responsibles.value(9)), QStringLiteral("UF"), 2),
                   l.digits(columnText(responsibles.value(10)), QStringLiteral("CODINSTITUT"), 10)}));
    }

    // Decided once and used for both unit queries, so records 3 and 4 cover the same units.
    const QString poder = powerOf(c_);
    // The units' managing institution: the entity of the run, or for the
    // consolidated body the entity of type 1.
    const bool consolidated = c_.entity == QLatin1String("0");
    const SqlText uq = unitQuery(poder);
    SqlQuery units(c_.db, uq.text);
    open(units, uq);
    while (units.next()) {
        const QString codlo = columnText(units.value(0));
        const QString dtnorma = columnText(units.value(4));
        if (blank(dtnorma))
            logBlank(QStringLiteral("DATA DA LEI"), QStringLiteral("DATA DA LEI DA UNIDADE ORÇAMENTÁRIA: ") + codlo);
        // For the consolidated body the managing institution is the lowest-numbered entity of type
        // 1. Otherwise it is the run's entity code as given.
        const QString gestora = consolidated ? columnText(units.value(5)) : c_.entity;
        LineFields l(f_, QStringLiteral("3"));
        // Record 3 has no tax number or address, so those places hold fixed zeros and spaces.
        line(fieldsInOrder({QStringLiteral("3"),
                   l.digits(codlo, QStringLiteral("CODINSTITUT"), 10),
                   l.text(columnText(units.value(1)), QStringLiteral("NOME"), 100),
                   QStringLiteral("00000000000000"),
                   l.text(columnText(units.value(2)), QStringLiteral("SITU"), 1),
                   l.text(columnText(units.value(3)), QStringLiteral("NORMA"), 20),
                   l.text(dtnorma, QStringLiteral("DTNORMA"), 10),
                   spaces(50),
                   spaces(50),
                   spaces(10),
                   spaces(50),
                   QStringLiteral("0000000000"),
                   spaces(50),
                   spaces(2),
                   l.digits(gestora, QStringLiteral("CODINSTUG"), 10)}));
    }

    const SqlText urq = unitResponsibleQuery(poder);
    SqlQuery unitResponsibles(c_.db, urq.text);
    open(unitResponsibles, urq);
    // The responsible person of each unit is found by Authorizer for the current date, the unit
    // code and the entity as a number. Entity "0" becomes 0 for the consolidated body.
    Authorizer authorizer(c_.db);
    const QDate today = f_.now().date();
    const int entidade = c_.entity.toInt();
    while (unitResponsibles.next()) {
        const QString codlo = columnText(unitResponsibles.value(0));
        const AuthorizerInfo a = authorizer.find(today, codlo, entidade);
        LineFields l(f_, QStringLiteral("4"));
        // Record 4 takes CPF, name and position from the Authorizer result; every other place is a
        // fixed filler.
        line(fieldsInOrder({QStringLiteral("4"),
                   l.digits(taxDigits(a.taxId), QStringLiteral("CPF"), 11),
                   l.text(a.name, QStringLiteral("NOME"), 100),
                   l.text(a.position, QStringLiteral("CARGO"), 30),
                   QStringLiteral("3"),
                   spaces(20),
                   spaces(50),
                   spaces(50),
                   spaces(5),
                   spaces(50),
                   QStringLiteral("0000000000"),
                   spaces(30),
                   spaces(2),
                   l.digits(codlo, QStringLiteral("CODINSTITUT"), 10)}));
    }
}

} // namespace

void InstitutionRegistryWriter::writeBody(RunContext& c)
{
    // A fresh RegistryFile per run, so the range and line counts start at zero each time.
    RegistryFile(c).writeBody();
}

void InstitutionRegistryWriter::writeTrailer(RunContext& c)
{
    // The trailer is a lone "9" record.
    c.file->writeLine(QStringLiteral("9"));
}

QList<NamedSql> InstitutionRegistryWriter::statements(const RunContext& c)
{
    QList<NamedSql> list{
        {QStringLiteral("A42 institutions"), institutionQuery(c)},
        {QStringLiteral("A42 responsible persons"), responsibleQuery(c)},
    };
    // A single entity's power is decided from the database at run time, so both possible powers'
    // unit queries are listed, along with the entity kind query that chooses between them.
    if (c.entity == QLatin1String("0")) {
        list.append({QStringLiteral("A42 budget units"), unitQuery(QString())});
        list.append({QStringLiteral("A42 unit responsibles"), unitResponsibleQuery(QString())});
    } else {
        list.append({QStringLiteral("A42 entity kind"), entityKindQuery(c)});
        for (const QString& poder : {QStringLiteral("01"), QStringLiteral("02")}) {
            list.append({QStringLiteral("A42 budget units, power ") + poder, unitQuery(poder)});
            list.append({QStringLiteral("A42 unit responsibles, power ") + poder, unitResponsibleQuery(poder)});
        }
    }
    // Authorizer's own statements are listed with a fixed sample date and the entity as a number,
    // each name prefixed with "A42 ".
    for (const NamedSql& s : Authorizer::statements(QDate(2014, 3, 5), c.entity.toInt()))
        list.append({QStringLiteral("A42 ") + s.name, s.sql});
    return list;
}

} // namespace tcezq
