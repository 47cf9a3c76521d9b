/*
 * Builds the procurement file's statements from fixed SQL pieces and the run's bimester, year and
 * entity, appending each piece of text together with its bound values through SqlText::add. The
 * procedure, count, participant and contract queries share one set of procedure conditions. All
 * but the count begin their ordering with the procedure table's storage order, so the writer can
 * walk the results side by side.
 */
#include "generation/writers/ProcurementQueries.h"

#include "generation/RunContext.h"
#include "generation/writers/StorageOrder.h"

namespace tcezq::procurement {
namespace {

// The court's modality code and legal-basis code of the procedure's modality; empty
// for a modality the court has no code for.
const QString kModality = QStringLiteral(
    "CASE WHEN A.MODLIC = 'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC = 'TOM6' THEN "
    "'02' WHEN A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN '05' WHEN A.MODLIC = "
    "'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '07' WHEN A.MODLIC = 'DIS1' THEN '08' WHEN "
    "A.MODLIC = 'INE9' THEN '09' END AS MODALIDADE, ");
// The legal-basis codes equal the modality codes except for DIS8, DIS1 and INE9, which get 21, 76
// and 47; neither CASE has an ELSE, so any other modality gives NULL.
const QString kLegalBasis = QStringLiteral(
    "CASE WHEN A.MODLIC = 'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC = 'TOM6' THEN "
    "'02' WHEN A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN '05' WHEN A.MODLIC = "
    "'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '21' WHEN A.MODLIC = 'DIS1' THEN '76' WHEN "
    "A.MODLIC = 'INE9' THEN '47' END AS FUNDAMENTO, ");

// A contract A with its contractor B and its amendment T (see col::Contract).
const QString kContractColumns = QStringLiteral(
    "A.CODIGO AS CONTRATO,A.VALCON AS VALOR,A.VIGENI AS DATA_INICIO,A.VIGENF AS DATA_FIM,A.DTASSI AS DATA_ASS,"
    "A.DTPUBL AS DATA_PUB, T.CONTRATO AS CONTRATO_ADITADO,T.TERMO AS ADITIVO,T.DESCRICAO AS OBJETO,T.VALOR AS "
    "VALOR_ADITIVO,T.DTLAN AS INICIO,T.DATAENCERRAMENTO AS FIM,T.DTLAN AS ASSINATURA,T.DTLAN AS PUBL ");
// Left joins keep a contract that has no contractor row or no amendment, the latter with NULL
// amendment columns.
const QString kContractJoins =
    QStringLiteral("LEFT JOIN DESFOR B ON B.CODIF = A.CODIF LEFT JOIN CONTRATOSADITAMENTO T ON T.CONTRATO = A.CODIGO ");

// The bimester's two months as integers, bound to the two placeholders of each IN (?,?).
QVariantList months(const RunContext& c)
{
    return {c.period.firstMonth.toInt(), c.period.secondMonth.toInt()};
}

// The procedures of the file, procedure table alias `alias`: the act dated in the
// bimester and, only when the scope is one entity, of that entity.
void addProcedureConditions(SqlText& s, const RunContext& c, const QString& alias)
{
    // The WHERE starts here, so every caller adds its own conditions after this call with AND; the
    // values bind in the order months, entity (only when filtered), year.
    s.add(QStringLiteral("WHERE EXTRACT(MONTH FROM %1.DATAE) IN (?,?) ").arg(alias), months(c));
    if (!c.fundScope && c.entity != QLatin1String("0"))
        s.add(QStringLiteral(" AND %1.EMPRESA = ? ").arg(alias), {c.entity});
    s.add(QStringLiteral(" AND EXTRACT(YEAR FROM %1.DATAE) = ?  ").arg(alias), {c.year.toInt()});
}

} // namespace

SqlText procedureQuery(const RunContext& c)
{
    SqlText s;
    // The select list follows col::Procedure position by position; the two CASE pieces end with ",
    // " so they splice into it.
    s.add(QStringLiteral("SELECT A.PROCESSO AS PROCESSO, A.PROCLIC AS NUM_LICITACAO, A.NUMLIC, A.RECIBO_TCE_ZQ, "
                         "A.DISCR AS OBJETO,")
          + kModality + kLegalBasis
          + QStringLiteral("A.DATAE AS DATA_EMISSAO, A.DTPUB AS DATA_PUBLICACAO, A.Valor as "
                           "ValorDaLicitacao FROM CADLIC A "));
    addProcedureConditions(s, c, QStringLiteral("A"));
    s.add(QStringLiteral("ORDER BY ") + storageOrder(QStringLiteral("A")));
    return s;
}

SqlText procedureCountQuery(const RunContext& c)
{
    SqlText s;
    // Same conditions as procedureQuery, so the count matches its rows.
    s.add(QStringLiteral("SELECT COUNT(*) FROM CADLIC A "));
    addProcedureConditions(s, c, QStringLiteral("A"));
    return s;
}

SqlText participantQuery(const RunContext& c)
{
    SqlText s;
    // The inner join drops procedures without participants. The SUBEM = 1 test sits in the ON
    // clause, so a participant that won nothing keeps one row with NULL items, and ORDER BY I.ITEM
    // gives itemRuns its ascending list.
    s.add(QStringLiteral("SELECT A.NUMLIC, A.PROCESSO AS PROCESSO,P.CODIF, B.CODTIP AS TIPO_DOC,B.INSMF AS "
                         "DOCUMENTO,B.NOME AS NOME,B.CODIF AS FORNECEDOR, I.ITEM AS ITEM,I.VATO1 AS VALOR FROM CADLIC A "
                         "INNER JOIN PROLIC P ON P.NUMLIC = A.NUMLIC LEFT JOIN DESFOR B ON B.CODIF = P.CODIF "
                         "LEFT JOIN CADPRO I ON I.NUMLIC = P.NUMLIC AND I.SUBEM = 1 AND I.CODIF = P.CODIF "));
    addProcedureConditions(s, c, QStringLiteral("A"));
    s.add(QStringLiteral("ORDER BY ") + storageOrder(QStringLiteral("A")) + QStringLiteral(", ")
          + storageOrder(QStringLiteral("P")) + QStringLiteral(", I.ITEM"));
    return s;
}

SqlText contractQuery(const RunContext& c)
{
    // D is the procedure; C the procurement number the contract A refers to.
    SqlText s;
    // The procedure's number falls back to the contract's NPROLI when the procedure has none.
    s.add(QStringLiteral("SELECT D.NUMLIC, B.INSMF AS DOCUMENTO,COALESCE(D.PROCESSO,A.NPROLI) AS PROCESSO,")
          + kContractColumns
          + QStringLiteral("FROM CADLIC D INNER JOIN CADLICITACAO C ON C.NUMLIC = D.NUMLIC INNER JOIN CONTRATOS A ON "
                           "A.NUMLIC = C.NLICITACAO ")
          + kContractJoins);
    addProcedureConditions(s, c, QStringLiteral("D"));
    // These month and year values bind after those of the procedure conditions, matching the order
    // of their placeholders.
    s.add(QStringLiteral("AND EXTRACT(MONTH FROM A.DTASSI) IN (?,?) "), months(c))
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DTASSI) = ? "), {c.year.toInt()})
        .add(QStringLiteral("ORDER BY ") + storageOrder(QStringLiteral("D")) + QStringLiteral(", ")
             + storageOrder(QStringLiteral("A")) + QStringLiteral(", ") + storageOrder(QStringLiteral("T")));
    return s;
}

SqlText dispensationQuery(const RunContext& c)
{
    SqlText s;
    // NUMLIC is a typed NULL so the rows keep the col::Contract positions; with no procedure table
    // joined, no entity filter applies.
    s.add(QStringLiteral("SELECT CAST(NULL AS INTEGER) AS NUMLIC, B.INSMF AS DOCUMENTO,A.NPROLI AS PROCESSO,")
              + kContractColumns + QStringLiteral("FROM CONTRATOS A ") + kContractJoins
              + QStringLiteral("WHERE EXTRACT(MONTH FROM A.DTASSI) IN (?,?) "),
          months(c))
        .add(QStringLiteral("AND A.MODALI LIKE '%DISPENSA%' "))
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DTASSI) = ? "), {c.year.toInt()})
        .add(QStringLiteral("ORDER BY ") + storageOrder(QStringLiteral("A")) + QStringLiteral(", ")
             + storageOrder(QStringLiteral("T")));
    return s;
}

} // namespace tcezq::procurement
