#include "generation/writers/ProcurementQueries.h"

#include "generation/RunContext.h"

namespace tcezq::procurement {
namespace {

// The court's modality code and legal-basis code of the procedure's modality; empty
// for a modality the court has no code for.
const QString kModality = QStringLiteral(
    "CASE WHEN A.MODLIC = 'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC = 'TOM6' THEN "
    "'02' WHEN A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN '05' WHEN A.MODLIC = "
    "'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '07' WHEN A.MODLIC = 'DIS1' THEN '08' WHEN "
    "A.MODLIC = 'INE9' THEN '09' END AS MODALIDADE, ");
const QString kLegalBasis = QStringLiteral(
    "CASE WHEN A.MODLIC = 'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC = 'TOM6' THEN "
    "'02' WHEN A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN '05' WHEN A.MODLIC = "
    "'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '21' WHEN A.MODLIC = 'DIS1' THEN '76' WHEN "
    "A.MODLIC = 'INE9' THEN '47' END AS FUNDAMENTO, ");

const QString kContractColumns = QStringLiteral(
    "A.CODIGO AS CONTRATO,A.VALCON AS VALOR,A.VIGENI AS DATA_INICIO,A.VIGENF AS DATA_FIM,A.DTASSI AS DATA_ASS,"
    "A.DTPUBL AS DATA_PUB FROM CONTRATOS A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF ");

QVariantList months(const RunContext& c)
{
    return {c.period.firstMonth.toInt(), c.period.secondMonth.toInt()};
}

} // namespace

SqlText procedureQuery(const RunContext& c)
{
    SqlText s;
    s.add(QStringLiteral("SELECT A.PROCESSO AS PROCESSO, A.PROCLIC AS NUM_LICITACAO, A.NUMLIC, A.RECIBO_TCE_ZQ, "
                         "A.DISCR AS OBJETO,")
              + kModality + kLegalBasis
              + QStringLiteral("A.DATAE AS DATA_EMISSAO, A.DTPUB AS DATA_PUBLICACAO, A.Valor as "
                           "ValorDaLicitacao FROM CADLIC A WHERE EXTRACT(MONTH FROM A.DATAE) IN (?,?) "),
          months(c));
    // Only the procedure list is filtered, and only by entity.
    if (!c.fundScope && c.empresa != QLatin1String("0"))
        s.add(QStringLiteral(" AND A.EMPRESA = ? "), {c.empresa});
    s.add(QStringLiteral(" AND EXTRACT(YEAR FROM A.DATAE) = ?  "), {c.ano.toInt()});
    return s;
}

SqlText participantQuery(const QVariant& numlic)
{
    return SqlText().add(QStringLiteral("SELECT A.PROCESSO AS PROCESSO,P.CODIF, B.CODTIP AS TIPO_DOC,B.INSMF AS "
                                        "DOCUMENTO,B.NOME AS NOME,B.CODIF AS FORNECEDOR FROM PROLIC P INNER JOIN CADLIC A "
                                        "ON A.NUMLIC = P.NUMLIC LEFT JOIN DESFOR B ON B.CODIF = P.CODIF "
                                        "WHERE P.NUMLIC = ? "),
                         {numlic});
}

SqlText itemQuery(const QVariant& numlic, const QVariant& codif)
{
    return SqlText().add(QStringLiteral("SELECT A.ITEM AS ITEM,A.VATO1 AS VALOR FROM CADPRO A WHERE A.NUMLIC = ? "
                                        "AND A.SUBEM = 1 AND A.CODIF = ? ORDER BY A.ITEM ASCENDING "),
                         {numlic, codif});
}

SqlText contractQuery(const RunContext& c, const QVariant& numlic)
{
    SqlText s;
    s.add(QStringLiteral("SELECT B.INSMF AS DOCUMENTO,COALESCE(D.PROCESSO,A.NPROLI) AS PROCESSO,") + kContractColumns
              + QStringLiteral("LEFT JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC LEFT JOIN CADLIC D ON D.NUMLIC = "
                               "C.NUMLIC WHERE EXTRACT(MONTH FROM DTASSI) IN (?,?) "),
          months(c))
        .add(QStringLiteral("AND C.NUMLIC = ? "), {numlic})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM DTASSI) = ? "), {c.ano.toInt()});
    return s;
}

SqlText amendmentQuery(const QVariant& contrato)
{
    return SqlText().add(QStringLiteral("SELECT A.CONTRATO AS CONTRATO,A.TERMO AS ADITIVO,A.DESCRICAO AS OBJETO,"
                                        "A.VALOR AS VALOR,A.DTLAN AS INICIO,A.DATAENCERRAMENTO AS FIM,A.DTLAN AS "
                                        "ASSINATURA,A.DTLAN AS PUBL FROM CONTRATOSADITAMENTO A WHERE CONTRATO = ? "),
                         {contrato});
}

SqlText dispensationQuery(const RunContext& c)
{
    SqlText s;
    s.add(QStringLiteral("SELECT B.INSMF AS DOCUMENTO,A.NPROLI AS PROCESSO,") + kContractColumns
              + QStringLiteral("WHERE EXTRACT(MONTH FROM DTASSI) IN (?,?) "),
          months(c))
        .add(QStringLiteral("AND A.MODALI LIKE '%DISPENSA%' "))
        .add(QStringLiteral("AND EXTRACT(YEAR FROM DTASSI) = ? "), {c.ano.toInt()});
    return s;
}

} // namespace tcezq::procurement
