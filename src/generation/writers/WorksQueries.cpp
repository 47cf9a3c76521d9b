/*
 * Builds the four bound SQL statements of the works file from the run's year, bimester months and
 * entity. Each function appends text and values to a SqlText in the order its placeholders appear,
 * then adds the entity condition last. The condition always lands on the works table, joined in
 * when the section's own table is a contract, follow-up or amendment. For a run with entity "3",
 * the work query binds [year, firstMonth, secondMonth, "3"].
 */
#include "generation/writers/WorksQueries.h"

#include "generation/RunContext.h"

namespace tcezq::works {
namespace {

// The entity condition on the work (alias A, B or C as the query names the works
// table); nothing for the consolidated body. A fund run keeps the entity of its
// entity box: the works registry has no fund.
SqlText entityCondition(const RunContext& c, const QString& alias)
{
    // An empty SqlText adds neither text nor a value, so the query's placeholders and its bound
    // values stay matched for the consolidated body.
    if (c.entity == QLatin1String("0"))
        return {};
    return {QStringLiteral(" AND %1.EMPRESA = ? ").arg(alias), {c.entity}};
}

// Two values in this order, matching the "in (?,?)" that each query carries.
QVariantList months(const RunContext& c)
{
    return {c.period.firstMonth, c.period.secondMonth};
}

// The entity placeholder comes after every other one in each query, so this must be the last add.
SqlText withEntity(SqlText s, const RunContext& c, const QString& alias)
{
    const SqlText entity = entityCondition(c, alias);
    return s.add(entity.text, entity.values);
}

} // namespace

SqlText workQuery(const RunContext& c)
{
    SqlText s;
    s.add(QStringLiteral("select a.codigo as idobra, a.descricao as obra, a.objetivo, a.localizacao, a.codcidade as "
                         "idcidade, a.fonte1, a.vlr_fonte1, a.fonte2, a.vlr_fonte2, a.fonte3, a.vlr_fonte3, "
                         "a.vlrorcamento, a.projetoexistente, a.obs from tcezq_obra a where a.ano = ? "),
          {c.year});
    s.add(QStringLiteral("and a.mes in (?,?) "), months(c));
    return withEntity(s, c, QStringLiteral("A"));
}

// The year and months filter the contract's own row (alias A), while the entity is tested on its
// work (B). A contract whose work is missing is dropped by the inner join.
SqlText contractQuery(const RunContext& c)
{
    SqlText s;
    s.add(QStringLiteral("SELECT A.CODIGO AS IDSERVICO, A.codobra AS IDOBRA, A.SERVICO, A.PROCLICIT AS "
                         "PROCESSOLICITATORIO, A.empresa, A.CNPJ, A.NUMEROCONTRATO AS NCONTRATO, "
                         "A.VALORCONTRATO,A.executadoexercicio, A.aexecutar, A.iniciocontrato, A.fimcontrato, A.art, "
                         "A.iss,A.cma, A.inss, A.fiscalcontrato FROM tcezq_contobra A INNER JOIN TCEZQ_OBRA B ON "
                         "B.CODIGO = A.CODOBRA where a.ano = ? "),
          {c.year});
    s.add(QStringLiteral("and a.mes in (?,?) "), months(c));
    return withEntity(s, c, QStringLiteral("B"));
}

// Months are bound before the year here because the month clause comes first in the text. Swapping
// the two adds would bind the year to a month placeholder.
SqlText followUpQuery(const RunContext& c)
{
    SqlText s;
    s.add(QStringLiteral("select a.codigo as idacompanhamento,a.codcontobra as idservico, a.dataevento, "
                         "a.responsaveis, a.sitobra, a.justificativa from tcezq_acompobra a inner join tcezq_contobra "
                         "b on b.codigo = a.codcontobra inner join tcezq_obra c on c.codigo = b.codobra where "
                         "extract(month from a.dataevento) in (?,?) "),
          months(c));
    s.add(QStringLiteral("and extract(year from a.dataevento) = ? "), {c.year});
    return withEntity(s, c, QStringLiteral("C"));
}

SqlText amendmentQuery(const RunContext& c)
{
    SqlText s;
    s.add(QStringLiteral("select a.codigo as idaditivo, a.codcontobra as idservico, a.numeroaditivo, a.dataaditivo, "
                         "a.prazo, a.prazoaditado, a.valor, a.valoraditado, a.art, a.motivo from tcezq_aditobra a "
                         "inner join tcezq_contobra b on b.codigo = a.codcontobra inner join tcezq_obra c on "
                         "c.codigo = b.codobra where extract(month from a.dataaditivo) in (?,?) "),
          months(c));
    s.add(QStringLiteral("and extract(year from a.dataaditivo) = ? "), {c.year});
    return withEntity(s, c, QStringLiteral("C"));
}

} // namespace tcezq::works
