// Every statement the product sends to the accounting database, in the shape it is
// sent (values bound as parameters, never spliced), must prepare against the schema
// and run with its values on a small installation. This keeps the schema honest:
// a renamed column, a missing table or an ambiguous name fails here first.
// Scope conditions are given in their entity form (" AND B.EMPRESA = ? "); the fund
// and consolidated forms are added where the text around them differs.
#include "FixtureDb.h"
#include "QueryCatalogData.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

using tcezq::test::FixtureDb;

struct CatalogQuery {
    std::string name;
    QString sql;
    QVariantList values;
    int minRows;  // rows a select must return on the catalogue data; -1 for other statements
};

std::ostream& operator<<(std::ostream& os, const CatalogQuery& q)
{
    return os << q.name;
}

// Reference values: bimester 2 of 2014, entity 1, fund 3.
const QDate D1(2014, 3, 1);
const QDate D2(2014, 4, 30);
const QVariant M1 = QStringLiteral("03");
const QVariant M2 = QStringLiteral("04");
const QVariant Y = QStringLiteral("2014");
const QVariant E = QStringLiteral("1");
const QVariant F = QStringLiteral("3");
const QVariant KEY = QStringLiteral("1001");

QString sc(const QString& alias = QStringLiteral("B"))
{
    return QStringLiteral(" AND %1.EMPRESA = ? ").arg(alias);
}

// ---- revenue (annex 01, RECBBAAS) ----

QString revenueFirstPart(const QString& scope)
{
    return QStringLiteral(
               "SELECT CAST(C.COD_TCE AS VARCHAR(18)) AS RECEITA, B.foncodigo, CAST(SUM(A.ORCADA_INICIAL) AS "
               "NUMERIC(18,2)) AS PREV_INICIAL, CAST(SUM(A.ORCADA_ATUAL) AS NUMERIC(18,2)) AS PREV_ATUAL, "
               "CAST(SUM(A.MES) AS NUMERIC(18,2)) AS REALIZ_BIM, CAST(SUM(A.ATUAL) AS NUMERIC(18,2)) AS "
               "REALIZ_EXERC FROM RECEITA_NIVEL (?,?) A ")
           + QStringLiteral("INNER JOIN RECDIS B ON B.FICHA = A.FICHA ")
           + QStringLiteral("INNER JOIN RECTAB C ON C.CODRE = B.CODRE ") + QStringLiteral("WHERE (B.EXTRA = 'N') ")
           + scope;
}

QString revenueForm97(const QString& scope, const QString& scopeY)
{
    return revenueFirstPart(scope) + QStringLiteral("AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> '97' ")
           + QStringLiteral("GROUP BY C.COD_TCE, B.foncodigo ") + QStringLiteral("UNION ALL ")
           + QStringLiteral("SELECT ") + QStringLiteral("CAST(B.COD_TCE AS VARCHAR(18))  AS RECEITA, ")
           + QStringLiteral("B.foncodigo, ") + QStringLiteral("CAST(SUM(B.TOTOR) AS NUMERIC(18,2)) AS PREV_INICIAL, ")
           + QStringLiteral("CAST(SUM(B.TOTOR) AS NUMERIC(18,2)) + ")
           + QStringLiteral("(SELECT COALESCE(SUM(Z.VALOR),0) FROM RECALP Z ")
           + QStringLiteral(" INNER JOIN RECDIS Y ON Y.FICHA= Z.FICHA ")
           + QStringLiteral(" WHERE Y.COD_TCE = B.COD_TCE AND Y.FONCODIGO = B.FONCODIGO ")
           + QStringLiteral(" AND EXTRACT(MONTH FROM Z.DTLAN) <= ?) AS ORCADA_ATUAL, ")
           + QStringLiteral(" CAST(SUM(A.VAREC) AS NUMERIC(18,2)) AS REALIZA_BIM, ")
           + QStringLiteral("(SELECT CAST(SUM(Z.VAREC) AS NUMERIC(18,2)) ") + QStringLiteral("FROM RECEIT Z ")
           + QStringLiteral("INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA ") + QStringLiteral("WHERE Z.DTLAN <= ? ")
           + scopeY + QStringLiteral("AND Y.cod_tce = B.COD_TCE) AS REALIZ_EXERC ") + QStringLiteral("FROM RECEIT A ")
           + QStringLiteral("INNER JOIN RECDIS B ON B.FICHA = A.FICHA ")
           + QStringLiteral("WHERE B.CODRE LIKE '97%' AND EXTRACT(MONTH FROM A.DTLAN) IN (?,?) ") + scope
           + QStringLiteral("AND B.cod_tce IS NOT NULL ") + QStringLiteral("GROUP BY B.COD_TCE, B.foncodigo ");
}

QString revenueForm95(const QString& scope, const QString& scopeY)
{
    return revenueFirstPart(scope) + QStringLiteral("AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> '95' ")
           + QStringLiteral("GROUP BY C.COD_TCE, B.foncodigo ") + QStringLiteral("UNION ALL ")
           + QStringLiteral("SELECT ") + QStringLiteral("CAST(C.COD_TCE AS VARCHAR(18))  AS RECEITA, ")
           + QStringLiteral("B.foncodigo, ") + QStringLiteral("CAST(SUM(C.VALOR) AS NUMERIC(18,2)) AS PREV_INICIAL, ")
           + QStringLiteral("CAST(SUM(C.VALOR) AS NUMERIC(18,2)) AS ORCADA_ATUAL, ")
           + QStringLiteral("CAST(SUM(A.VAREC) AS NUMERIC(18,2)) AS REALIZA_BIM, ") + QStringLiteral("(SELECT ")
           + QStringLiteral("CAST(SUM(Z.VAREC) AS NUMERIC(18,2)) ") + QStringLiteral("FROM RECEIT Z ")
           + QStringLiteral("INNER JOIN RECDIS Y ON Y.FICHA = Z.fichadeduz ")
           + QStringLiteral("LEFT JOIN RECORC_DEDUCOES W ON W.codre = Y.codre ")
           + QStringLiteral("WHERE Z.DTLAN <= ? ") + scopeY + QStringLiteral("AND W.cod_tce = C.COD_TCE) AS REALIZ_EXERC ")
           + QStringLiteral("FROM RECEIT A ") + QStringLiteral("INNER JOIN RECDIS B ON B.FICHA = A.fichadeduz ")
           + QStringLiteral("LEFT JOIN RECORC_DEDUCOES C ON C.codre = B.codre ")
           + QStringLiteral("WHERE EXTRACT(MONTH FROM A.DTLAN) IN (?,?) ") + scope
           + QStringLiteral("GROUP BY C.COD_TCE, B.foncodigo ");
}

QString sourceFirstPart(const QString& scope)
{
    return QStringLiteral("SELECT distinct B.foncodigo AS FONTERECURSO, (SELECT Z.foncodigodesc FROM FONCODIGO Z "
                          "WHERE Z.foncodigo = B.foncodigo) AS FONCODIGODESCR   FROM RECEITA_NIVEL (?,?) A ")
           + QStringLiteral("  INNER JOIN RECDIS B ON B.FICHA = A.FICHA ")
           + QStringLiteral("  INNER JOIN RECTAB C ON C.CODRE = B.CODRE ") + QStringLiteral("  WHERE (B.EXTRA = 'N') ")
           + scope;
}

QString sourceForm97(const QString& scope)
{
    return sourceFirstPart(scope) + QStringLiteral("  AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> 97 ")
           + QStringLiteral("  UNION ALL ") + QStringLiteral("  SELECT distinct B.foncodigo AS FONTERECURSO, ")
           + QStringLiteral("  (SELECT Z.foncodigodesc FROM FONCODIGO Z WHERE Z.foncodigo = B.foncodigo) AS "
                            "FONCODIGODESCR ")
           + QStringLiteral("  FROM RECEIT A ") + QStringLiteral("  INNER JOIN RECDIS B ON B.FICHA = A.FICHA ")
           + QStringLiteral("  WHERE B.CODRE LIKE '97%' AND EXTRACT(MONTH FROM A.DTLAN) IN (?,?) ") + scope;
}

QString sourceForm95(const QString& scope)
{
    return sourceFirstPart(scope) + QStringLiteral("  AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> 95 ")
           + QStringLiteral("  UNION ALL ") + QStringLiteral("  SELECT distinct B.foncodigo AS FONTERECURSO, ")
           + QStringLiteral("  (SELECT Z.foncodigodesc FROM FONCODIGO Z WHERE Z.foncodigo = B.foncodigo) AS "
                            "FONCODIGODESCR ")
           + QStringLiteral("  FROM RECEIT A ") + QStringLiteral("  INNER JOIN RECDIS B ON B.FICHA = A.fichadeduz ")
           + QStringLiteral("  LEFT JOIN RECORC_DEDUCOES C ON C.codre = B.codre ")
           + QStringLiteral("WHERE EXTRACT(MONTH FROM A.DTLAN) IN (?,?) ") + scope;
}

const QString kDeductionGroup = QStringLiteral(
    "select distinct SUBSTRING(A.codre_ref FROM 1 FOR 2) AS \"REC\" from recorc_deducoes a order by codre");

// ---- expense (annex 01, DESBBAAS) and expense by function (annex 02) ----

const QVariant CATEC = QStringLiteral("3.3.90.39");
const QVariant FR = QStringLiteral("001");
const QVariant CODLO = QStringLiteral("020201");
const QVariant FUN = QStringLiteral("12");
const QVariant SUB = QStringLiteral("361");
const QVariant PROG = QStringLiteral("0012");
const QVariant PA = QStringLiteral("2010");

QString expenseClassifications()
{
    return QStringLiteral("SELECT  CAST(SUBSTRING(COALESCE(B.CATEC,'0.0.00.00') FROM 1 FOR 9) AS VARCHAR(9)) AS "
                          "CATEC, B.foncodigo AS FONTERECURSO, B.codlo, B.funcao, B.subfuncao, B.programa, "
                          "B.projativ FROM DESDIS B WHERE B.EXTRA = 'N' ")
           + sc() + QStringLiteral("UNION ") + QStringLiteral("SELECT ")
           + QStringLiteral("CAST(COALESCE(SUBSTRING(A.CATEC_ANT FROM 1 FOR 9),'0.0.00.00') AS VARCHAR(9)) AS CATEC, ")
           + QStringLiteral("coalesce(a.FRC,B.foncodigo) AS FONTERECURSO, ")
           + QStringLiteral("A.codlo_ant AS CODLO, ")
           + QStringLiteral("CAST(SUBSTRING(A.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)) AS FUNCAO, ")
           + QStringLiteral("CAST(SUBSTRING(A.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)) AS subfuncao, ")
           + QStringLiteral("CAST(SUBSTRING(A.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)) AS PROGRAMA, ")
           + QStringLiteral("CAST(SUBSTRING(A.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)) AS PROJATIV ")
           + QStringLiteral("FROM DESPES A ") + QStringLiteral("INNER JOIN DESDIS B ON B.FICHA = A.FICHA ")
           + QStringLiteral("WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' ") + QStringLiteral("AND B.EXTRA = 'S' ")
           + sc() + QStringLiteral("ORDER BY 1");
}

QString expensePrograms(const QString& end)
{
    return QStringLiteral("SELECT distinct     B.programa, tabprograma.nome FROM DESDIS B     inner join tabprograma "
                          "on tabprograma.programa = B.programa     WHERE B.EXTRA = 'N' ")
           + sc() + QStringLiteral("UNION ") + QStringLiteral("SELECT distinct ")
           + QStringLiteral("    B.programa, tabprograma.nome FROM DESPES A ")
           + QStringLiteral("    INNER JOIN DESDIS B ON B.FICHA = A.FICHA ")
           + QStringLiteral("    inner join tabprograma on tabprograma.programa = B.programa ")
           + QStringLiteral("    WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' ") + QStringLiteral("    AND B.EXTRA = 'S' ")
           + sc() + end;
}

QString expenseActions()
{
    return QStringLiteral("SELECT distinct     B.Projativ, c.nome, B.PROGRAMA FROM DESDIS B     inner join "
                          "TabProjAtiv c on c.projativ = B.projativ     WHERE B.EXTRA = 'N' ")
           + sc() + QStringLiteral("UNION ") + QStringLiteral("SELECT distinct ")
           + QStringLiteral("    COALESCE(CAST(SUBSTRING(A.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)), B.PROJATIV), ")
           + QStringLiteral("    c.nome, CAST(SUBSTRING(A.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)) AS PROGRAMA ")
           + QStringLiteral(" FROM DESPES A ") + QStringLiteral("    INNER JOIN DESDIS B ON B.FICHA = A.FICHA ")
           + QStringLiteral("    inner join TabProjativ c on c.Projativ = COALESCE(CAST(SUBSTRING(A.cfpro_ant FROM "
                            "13 FOR 4) AS VARCHAR(4)), B.PROJATIV) ")
           + QStringLiteral("    WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' ") + QStringLiteral("    AND B.EXTRA = 'S' ")
           + sc() + QStringLiteral("    ORDER BY 1");
}

QString expenseUnits()
{
    return QStringLiteral("SELECT distinct B.poder||B.orgao||B.unidade as Unidade, c.nome FROM DESDIS B inner join "
                          "tabunidade c on c.poder = b.poder and c.orgao = b.orgao and c.unidade = B.unidade WHERE "
                          "B.EXTRA = 'N' ")
           + sc() + QStringLiteral(" ") + QStringLiteral("UNION ") + QStringLiteral(" ")
           + QStringLiteral("SELECT distinct a.codlo_ant as Unidade, c.nome ") + QStringLiteral("FROM DESPES A ")
           + QStringLiteral("INNER JOIN DESDIS B ON B.FICHA = A.FICHA ")
           + QStringLiteral("inner join tabunidade c on c.poder||c.orgao||c.unidade = a.codlo_ant ")
           + QStringLiteral("WHERE ") + QStringLiteral("SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' ")
           + QStringLiteral("AND B.EXTRA = 'S' ") + sc() + QStringLiteral("ORDER BY 1 ");
}

QString expenseAmounts()
{
    return QStringLiteral("SELECT CAST(SUM(A.DOTAC) AS numeric(18,2)) AS DOT_INICIAL, CAST(SUM(A.DOTAC) + "
                          "SUM(A.ALTDO)  AS numeric(18,2)) AS DOT_ATUAL, CAST(SUM(A.EMPMES) AS numeric(18,2)) AS "
                          "EMP_BIM, CAST(SUM(A.EMPATUAL) AS numeric(18,2)) AS EMP_EXERC, CAST(SUM(A.LIQMES) AS "
                          "numeric(18,2)) AS LIQ_BIM, CAST(SUM(A.LIQATUAL) AS numeric(18,2)) AS LIQ_EXERC FROM "
                          "DESPESA_NIVEL(?,? ) A ")
           + QStringLiteral("INNER JOIN DESDIS B ON B.FICHA = A.FICHA ") + QStringLiteral("AND B.EXTRA = 'N' ") + sc()
           + QStringLiteral("AND SUBSTRING(A.CATEC FROM 1 FOR 9) = ? ") + QStringLiteral("AND B.foncodigo = ? ")
           + QStringLiteral("AND B.CODLO = ? ") + QStringLiteral("AND B.FUNCAO = ? ") + QStringLiteral("AND B.SUBFUNCAO = ? ")
           + QStringLiteral("AND B.PROGRAMA = ? ") + QStringLiteral("AND B.PROJATIV = ? ");
}

QString expenseCarriedOver()
{
    return QStringLiteral("SELECT CAST(COALESCE(SUM(Z.VADEM),0) AS NUMERIC(18,2)) as rpnproc FROM DESPES Z INNER JOIN "
                          "DESDIS H ON H.FICHA = Z.FICHA WHERE Z.PKEMP NOT IN (SELECT VIEWLIQ.PKEMP FROM VIEWLIQ     "
                          "                  INNER JOIN DESPES DES ON DES.PKEMP = VIEWLIQ.PKEMP                       "
                          "INNER JOIN DESDIS G ON G.FICHA = DES.FICHA                       WHERE "
                          "SUBSTRING(DES.CATEC_ANT FROM 1 FOR 9) = ? ")
           + sc(QStringLiteral("G")) + QStringLiteral("                      AND SUBSTRING(G.BALCO FROM 1 FOR 4) = '3211' ")
           + QStringLiteral("                      AND EXTRACT(YEAR FROM VIEWLIQ.DATAE) < (SELECT CADCLI.MEXER FROM "
                            "CADCLI)) ")
           + QStringLiteral("AND SUBSTRING(H.BALCO FROM 1 FOR 4) = '3211' ")
           + QStringLiteral("AND SUBSTRING(Z.CATEC_ANT FROM 1 FOR 9) =? ") + sc(QStringLiteral("H"))
           + QStringLiteral("AND COALESCE(Z.FRC, H.foncodigo) = ? ") + QStringLiteral("AND COALESCE(Z.codlo_ant, H.CODLO) = ? ")
           + QStringLiteral("AND COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)), H.FUNCAO) = ? ")
           + QStringLiteral("AND COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)), H.SUBFUNCAO) = ? ")
           + QStringLiteral("AND COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)), H.PROGRAMA) = ? ")
           + QStringLiteral("AND COALESCE(CAST(SUBSTRING(Z.cfpro_ant FROM 13 FOR 4) AS VARCHAR(4)), H.PROJATIV) = ? ");
}

QString functionLines()
{
    return QStringLiteral("SELECT  CAST(COALESCE(B.FUNCAO,'00') AS VARCHAR(2)) AS FUNCAO, CAST(COALESCE(B.SUBFUNCAO,"
                          "'000') AS VARCHAR(3)) AS SUBFUNCAO, CAST (CASE WHEN B.MODALIDADE = '91' THEN '2' ELSE "
                          "'1' END AS VARCHAR(1)) AS TIPO FROM DESDIS B WHERE B.EXTRA = 'N' ")
           + sc() + QStringLiteral("UNION ") + QStringLiteral("SELECT ")
           + QStringLiteral("CAST(COALESCE(SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2),'00') AS VARCHAR(2)) AS FUNCAO, ")
           + QStringLiteral("CAST(COALESCE(SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3),'000') AS VARCHAR(3)) AS SUBFUNCAO, ")
           + QStringLiteral("CAST (CASE ") + QStringLiteral("WHEN SUBSTRING(B.CATEC_ANT FROM 5 FOR 2) = '91' THEN '2' ")
           + QStringLiteral("ELSE '1' END AS VARCHAR(1)) AS TIPO ") + QStringLiteral("FROM DESPES B ")
           + QStringLiteral("INNER JOIN DESDIS A ON A.FICHA = B.FICHA ")
           + QStringLiteral("WHERE SUBSTRING(A.BALCO FROM 1 FOR 4) = '3211' ") + QStringLiteral("AND A.EXTRA = 'S' ")
           + sc(QStringLiteral("A")) + QStringLiteral("ORDER BY 1");
}

QString functionAmounts(const QString& modality)
{
    return QStringLiteral("SELECT CAST(COALESCE(SUM(A.DOTAC),0) AS NUMERIC(18,2)) AS DOT_INICIAL, "
                          "CAST(COALESCE(SUM(A.DOTAC),0) + COALESCE(SUM(A.ALTDO),0) AS NUMERIC(18,2)) AS DOT_ATUAL, "
                          "CAST(COALESCE(SUM(A.EMPMES),0) AS NUMERIC(18,2)) AS EMP_BIM, "
                          "CAST(COALESCE(SUM(A.EMPATUAL),0) AS NUMERIC(18,2)) AS EMP_EXERC, "
                          "CAST(COALESCE(SUM(A.LIQMES),0) AS NUMERIC(18,2)) AS LIQ_BIM, "
                          "CAST(COALESCE(SUM(A.LIQATUAL),0) AS NUMERIC(18,2)) AS LIQ_EXERC FROM DESPESA_NIVEL(?,?) A ")
           + QStringLiteral("INNER JOIN DESDIS B ON B.FICHA = A.FICHA ") + QStringLiteral("AND B.EXTRA = 'N' ") + sc()
           + QStringLiteral("AND B.MODALIDADE %1 '91' ").arg(modality) + QStringLiteral("AND B.FUNCAO = ? ")
           + QStringLiteral("AND B.SUBFUNCAO = ? ");
}

QString functionCarriedOver()
{
    return QStringLiteral("SELECT CAST(COALESCE(SUM(Z.VADEM),0) AS NUMERIC(18,2)) as rpnproc FROM DESPES Z INNER JOIN "
                          "DESDIS H ON H.FICHA = Z.FICHA WHERE Z.PKEMP NOT IN (SELECT VIEWLIQ.PKEMP FROM VIEWLIQ     "
                          "                  INNER JOIN DESPES DES ON DES.PKEMP = VIEWLIQ.PKEMP                       "
                          "INNER JOIN DESDIS G ON G.FICHA = DES.FICHA                       WHERE "
                          "SUBSTRING(DES.CFPRO_ANT FROM 1 FOR 2) =? ")
           + QStringLiteral("                      AND SUBSTRING(DES.CFPRO_ANT FROM 4 FOR 3) =? ") + sc(QStringLiteral("G"))
           + QStringLiteral("                      AND SUBSTRING(G.BALCO FROM 1 FOR 4) = '3211' ")
           + QStringLiteral("AND G.MODALIDADE <> '91' ")
           + QStringLiteral("                      AND EXTRACT(YEAR FROM VIEWLIQ.DATAE) < (SELECT CADCLI.MEXER FROM "
                            "CADCLI)) ")
           + QStringLiteral("AND SUBSTRING(H.BALCO FROM 1 FOR 4) = '3211' ")
           + QStringLiteral("AND SUBSTRING(Z.CFPRO_ANT FROM 1 FOR 2) =? ")
           + QStringLiteral("AND SUBSTRING(Z.CFPRO_ANT FROM 4 FOR 3) =? ") + sc(QStringLiteral("H"))
           + QStringLiteral("AND H.MODALIDADE <> '91' ");
}

// ---- commitments (annex 14) ----

QString invoiceLookup(const QString& column, const QString& fallback, const QString& alias, const QString& gap)
{
    return QStringLiteral("COALESCE((SELECT FIRST 1 N.%1 FROM NOTA N %2INNER JOIN VIEWLIQ Z ON Z.PKEMP = N.PKEMP AND "
                          "N.NUMSUB = Z.NUMSUB %2INNER JOIN DESSUB Y ON Y.PKEMP = Z.PKEMP AND Y.NUMLIQ = Z.NUMSUB "
                          "%2INNER JOIN SUBORD S ON S.PKEMP = Y.PKEMP AND S.NUMSUB = Y.NUMSUB %2WHERE S.ORDPG = "
                          "R.ORDPG), (SELECT FIRST 1 N.%1 FROM NOTA N WHERE N.PKEMP = %3)) ")
               .arg(column, gap, fallback)
           + QStringLiteral(" AS %1,").arg(alias);
}

const QString kPaymentNumber = QStringLiteral(
    "CASE WHEN SUBSTRING(C.BALCO FROM 1 FOR 4) = '3111' THEN EXTRACT(YEAR FROM R.DTLAN)||'OB'||R.ORDPG WHEN "
    "SUBSTRING(C.BALCO FROM 1 FOR 4) <> '3111' THEN 'CH'||R.CHEQN END AS NUMEROOBCHEQUE,");

QString commitments()
{
    return QStringLiteral(
               "SELECT A.NEMPG AS EMPENHO,A.PKEMP, COALESCE(A.PROC,NEMPG) AS PROCESSO,CASE WHEN A.TPEM = 'OR' THEN "
               "'O' WHEN A.TPEM = 'ES' THEN 'E' WHEN A.TPEM = 'GL' THEN 'G' ELSE 'O' END AS TIPOEMPENHO,"
               "LIC.LICITACAO AS PROC_LICIT,B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS ELEMENTO_DESPESA,"
               "B.FONCODIGO AS FONTE_REC,CASE WHEN D.CODTIP = '01' THEN '0' WHEN D.CODTIP = '02' THEN '1' WHEN "
               "D.CODTIP <> '01' AND D.CODTIP <> '02' THEN '3' END AS TIPOFOR,COALESCE(D.INSMF,'00000000000000') AS "
               "N_DOCUMENTO,D.NOME AS NOME_CREDOR,A.DATAE AS DATA_EMP,SUM(A.VADEM) AS VALOR_EMP,CASE WHEN A.TPEM = "
               "'FM' THEN '60' WHEN A.TPEM = 'FO' THEN '40' ELSE '00' END AS FUNDEF,CAST('00' AS VARCHAR(2)) AS "
               "ROYALTIES,B.PODER||'0'||B.ORGAO AS CLASS_INSTITUCIONAL,B.FUNCAO||'.'||SUBFUNCAO AS CLASS_FUNCIONAL,"
               "B.PROGRAMA||B.PROJATIV||B.ACAO AS CLASS_PROGRAMATICA FROM DESPES A INNER JOIN DESFOR D ON D.CODIF = "
               "A.CODIF INNER JOIN DESDIS B ON B.FICHA = A.FICHA LEFT JOIN cadlicitacao LIC ON LIC.NUMLIC = A.NUMLIC "
               "WHERE B.EXTRA = 'N' ")
           + sc() + QStringLiteral("AND A.VADEM > 0 ") + QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) IN (?,?) ")
           + QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? ")
           + QStringLiteral("GROUP BY A.NEMPG,A.PKEMP, A.PROC,A.TPEM,B.PODER,B.ORGAO,B.FUNCAO,SUBFUNCAO,B.PROGRAMA,"
                            "B.PROJATIV,B.ACAO,LIC.LICITACAO,B.CATEGORIA,B.GRUPO,B.MODALIDADE,B.ELEMENTO,B.FONCODIGO,"
                            "D.CODTIP,D.INSMF,D.NOME,A.DATAE ");
}

QString payments()
{
    const QString key = QStringLiteral("?");
    return QStringLiteral("SELECT R.ORDPG, R.NEMPG AS EMPENHO,") + kPaymentNumber
           + QStringLiteral("R.DTLAN AS DATAPAGAMENTO,") + invoiceLookup(QStringLiteral("NOTA"), key, QStringLiteral("NOTAFISCAL"), {})
           + invoiceLookup(QStringLiteral("SERIE"), key, QStringLiteral("SERIENOTAFISCAL"), {})
           + invoiceLookup(QStringLiteral("DTLAN"), key, QStringLiteral("DATANOTAFISCAL"), {})
           + invoiceLookup(QStringLiteral("CHAVE_NOTA"), key, QStringLiteral("CODIGOVALIDACAONOTA"), {})
           + QStringLiteral("SUM(R.VALOR) AS VALOR,D.INSMF AS DOCUMENTO,C.BANCO,C.AGENCIA,R.CONTA AS CONTA_CORRENTE ")
           + QStringLiteral("FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP INNER JOIN DESDIS B ON "
                            "B.FICHA = A.FICHA INNER JOIN DESCON C ON C.CONTA = R.CONTA INNER JOIN DESFOR D ON D.CODIF "
                            "= A.CODIF INNER JOIN DESSUB E ON E.PKEMP = R.PKEMP AND E.NUMSUB = R.NUMSUB INNER JOIN "
                            "VIEWLIQ F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMLIQ ")
           + QStringLiteral("WHERE B.EXTRA = 'N' ") + sc() + QStringLiteral("AND R.PKEMP = ? ") + QStringLiteral("AND R.VALOR > 0 ")
           + QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) ") + QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? ")
           + QStringLiteral("GROUP BY R.NEMPG,R.ORDPG,R.CHEQN,C.BALCO,R.DTLAN,D.INSMF,C.BANCO, C.AGENCIA, R.CONTA ");
}

QString annulments()
{
    return QStringLiteral("SELECT Z.NEMPG AS EMPENHO_ANULACAO,Z.NEMPG AS NOTA_ANULACAO,SUM(D.VADEM) * -1 AS "
                          "VALOR_ANULACAO,CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) AS MOTIVO_ANULACAO,"
                          "D.DATAE AS DATA_ANULACAO FROM DESPES D INNER JOIN DESDIS A ON A.FICHA = D.FICHA INNER JOIN "
                          "DESPES Z ON Z.PKEMP = D.PKEMPA WHERE A.EXTRA = 'N' AND D.VADEM < 0 AND D.TPEM in "
                          "('AN','DA') ")
           + sc(QStringLiteral("A")) + QStringLiteral("AND Z.PKEMP = ? ")
           + QStringLiteral("AND EXTRACT(MONTH FROM d.datae) IN (?,?) ") + QStringLiteral("AND EXTRACT(YEAR FROM d.datae) = ? ")
           + QStringLiteral("GROUP BY Z.NEMPG,D.DATAE,CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) ");
}

QString paymentAnnulments()
{
    return QStringLiteral("SELECT (SELECT CASE WHEN SUBSTRING(X.BALCO FROM 1 FOR 4) = '3111'             THEN "
                          "EXTRACT(YEAR FROM Z.DTLAN)||'OB'||Z.ORDPG         WHEN SUBSTRING(X.BALCO FROM 1 FOR 4) <> "
                          "'3111'             THEN 'CH'||Z.CHEQN END FROM RATEIO_PAGAMENTO Z INNER JOIN DESCON X ON "
                          "X.CONTA = Z.CONTA INNER JOIN DESPES W ON W.pkemp = Z.pkemp WHERE W.pkemp = ?) "
                          "\"NUMEROOBCHEQUE\", ")
           + QStringLiteral("CAST(R.DTLAN AS DATE) AS DATAANULA,")
           + invoiceLookup(QStringLiteral("NOTA"), QStringLiteral("?"), QStringLiteral("notaanula"), QStringLiteral("  "))
                 .replace(QStringLiteral(")) "), QStringLiteral(")) "))
                 .replace(QStringLiteral(" AS notaanula,"), QStringLiteral("   AS notaanula, "))
           + QStringLiteral("  A.nempg AS NUMEROEMPENHO, ") + QStringLiteral("SUM(R.VALOR) * -1 AS VALORANULA ")
           + QStringLiteral("FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP INNER JOIN DESDIS B ON "
                            "B.FICHA = A.FICHA INNER JOIN DESCON C ON C.CONTA = R.CONTA INNER JOIN DESFOR D ON D.CODIF "
                            "= A.CODIF WHERE B.EXTRA = 'N' ")
           + sc() + QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) ")
           + QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? ") + QStringLiteral("AND A.PKEMPA = ? ")
           + QStringLiteral("AND R.VALOR < 0 ") + QStringLiteral("GROUP BY A.nempg, R.ORDPG, R.CHEQN, C.BALCO, R.DTLAN ");
}

QString earlierPayments()
{
    const QString own = QStringLiteral("R.PKEMP");
    return QStringLiteral("SELECT R.NEMPG AS EMPENHO,") + kPaymentNumber + QStringLiteral("R.DTLAN AS DATAPAGAMENTO,")
           + invoiceLookup(QStringLiteral("NOTA"), own, QStringLiteral("NOTAFISCAL"), {})
           + invoiceLookup(QStringLiteral("SERIE"), own, QStringLiteral("SERIENOTAFISCAL"), {})
           + invoiceLookup(QStringLiteral("DTLAN"), own, QStringLiteral("DATANOTAFISCAL"), {})
           + invoiceLookup(QStringLiteral("CHAVE_NOTA"), own, QStringLiteral("CODIGOVALIDACAONOTA"), {})
           + QStringLiteral("SUM(R.VALOR) AS VALOR,D.INSMF AS DOCUMENTO,C.BANCO,C.AGENCIA,R.CONTA AS CONTA_CORRENTE FROM "
                            "RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP INNER JOIN DESDIS B ON "
                            "B.FICHA = A.FICHA INNER JOIN DESCON C ON C.CONTA = R.CONTA INNER JOIN DESFOR D ON D.CODIF "
                            "= A.CODIF WHERE B.EXTRA = 'N' ")
           + sc() + QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) < ? ") + QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? ")
           + QStringLiteral("AND R.VALOR > 0 ") + QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) ")
           + QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? ")
           + QStringLiteral("GROUP BY R.NEMPG,R.ORDPG,R.CHEQN,C.BALCO,R.DTLAN,D.INSMF,C.BANCO, C.AGENCIA, R.CONTA, R.PKEMP ");
}

QString earlierAnnulments()
{
    return QStringLiteral("SELECT B.NEMPG AS EMPENHO_ANULACAO,B.NEMPG AS NOTA_ANULACAO,SUM(D.VADEM) * -1 AS "
                          "VALOR_ANULACAO,CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) AS MOTIVO_ANULACAO,"
                          "D.DATAE AS DATA_ANULACAO FROM DESPES D INNER JOIN DESDIS A ON A.FICHA = D.FICHA INNER JOIN "
                          "DESPES B ON B.PKEMP = D.PKEMPA WHERE A.EXTRA = 'N' AND D.VADEM < 0 AND D.TPEM = 'AN' ")
           + sc(QStringLiteral("A")) + QStringLiteral("AND EXTRACT(MONTH FROM D.DATAE) IN (?,?) ")
           + QStringLiteral("AND EXTRACT(YEAR FROM D.DATAE) = ? ") + QStringLiteral("AND EXTRACT(MONTH FROM B.DATAE) < ? ")
           + QStringLiteral("AND EXTRACT(YEAR FROM B.DATAE) = ? ")
           + QStringLiteral("GROUP BY B.NEMPG,D.DATAE,CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) ");
}

QString earlierPaymentAnnulments()
{
    return QStringLiteral("SELECT ") + kPaymentNumber + QStringLiteral("R.DTLAN AS DATAANULA,")
           + invoiceLookup(QStringLiteral("NOTA"), QStringLiteral("?"), QStringLiteral("notaanula"), QStringLiteral("  "))
                 .replace(QStringLiteral(" AS notaanula,"), QStringLiteral("   AS notaanula, "))
           + QStringLiteral("  A.nempg AS NUMEROEMPENHO, ") + QStringLiteral("SUM(R.VALOR) AS VALORANULA ")
           + QStringLiteral("FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP INNER JOIN DESDIS B ON "
                            "B.FICHA = A.FICHA INNER JOIN DESCON C ON C.CONTA = R.CONTA INNER JOIN DESFOR D ON D.CODIF "
                            "= A.CODIF WHERE B.EXTRA = 'N' ")
           + sc() + QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) ")
           + QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? ") + QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) < ? ")
           + QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? ") + QStringLiteral("AND R.VALOR < 0 ")
           + QStringLiteral("GROUP BY A.nempg, R.ORDPG, R.CHEQN, C.BALCO, R.DTLAN ");
}

// ---- procurement (annex 13) ----

QString procurements()
{
    return QStringLiteral(
               "SELECT A.PROCESSO AS PROCESSO, A.PROCLIC AS NUM_LICITACAO, A.NUMLIC, A.RECIBO_TCE_ZQ, A.DISCR AS "
               "OBJETO,CASE WHEN A.MODLIC = 'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC "
               "= 'TOM6' THEN '02' WHEN A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN "
               "'05' WHEN A.MODLIC = 'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '07' WHEN "
               "A.MODLIC = 'DIS1' THEN '08' WHEN A.MODLIC = 'INE9' THEN '09' END AS MODALIDADE, CASE WHEN A.MODLIC = "
               "'CON4' OR A.MODLIC = 'CON7' THEN '01' WHEN A.MODLIC = 'TOM3' OR A.MODLIC = 'TOM6' THEN '02' WHEN "
               "A.MODLIC = 'CCO2' OR A.MODLIC = 'CCO5' THEN '03' WHEN A.MODLIC = 'LE10' THEN '05' WHEN A.MODLIC = "
               "'PP01' OR A.MODLIC = 'PE01' THEN '06' WHEN A.MODLIC = 'DIS8' THEN '21' WHEN A.MODLIC = 'DIS1' THEN "
               "'76' WHEN A.MODLIC = 'INE9' THEN '47' END AS FUNDAMENTO, A.DATAE AS DATA_EMISSAO, A.DTPUB AS "
               "DATA_PUBLICACAO, A.Valor as ValorDaLicitacao FROM CADLIC A WHERE EXTRACT(MONTH FROM A.DATAE) IN (")
           + QStringLiteral("?,?) ") + QStringLiteral(" AND A.EMPRESA = ? ") + QStringLiteral(" ")
           + QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ?  ");
}

const QString kContractColumns = QStringLiteral(
    "A.CODIGO AS CONTRATO,A.VALCON AS VALOR,A.VIGENI AS DATA_INICIO,A.VIGENF AS DATA_FIM,A.DTASSI AS DATA_ASS,"
    "A.DTPUBL AS DATA_PUB FROM CONTRATOS A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF ");

// ---- agreements (annex 21) ----

const QString kAgreements = QStringLiteral(
    "select distinct a.processo as NumeroProcesso,        c.insmf as CNPJRecebedor,        a.numero as "
    "NomeRecebedor,        a.especif as Objeto,        a.foncodigo as FonteRecurso,        a.valor as ValorFonte,  "
    "      a.data as InicioVigencia,        a.dtvenc as TerminoVigencia,        a.dtpub as DataPublicacao,        "
    "a.data as DataAssinatura from despes d inner join cadconv a on a.convenio = d.convenio inner join desfor c on "
    "c.codif = d.codif where extract(month from a.Data) in (?,?) order by a.processo ");

const QString kTransfers = QStringLiteral(
    "SELECT distinct b.processo, b.conta, b.dtvenc as DataEntregaRecurso,         b.valor as ValorRepasse, b.balco, "
    "d.datae as DataRecSaldo, (select first 1 z.valor from cadconvquitado z where z.convenio = b.convenio order by "
    "z.dtlan) as ValorExecutado, (select first 1 z.dtlan from cadconvquitado z where z.convenio = b.convenio order "
    "by z.dtlan) as DataPrestContas FROM despes d inner join contratos a on a.Codigo = d.Contrato inner join cadconv "
    "b on b.Convenio = d.Convenio where extract(month from b.Data) in (?,?) order by b.processo");

const QString kAgreementAmendments = QStringLiteral(
    "select b.processo as \"NumeroContrato\", a.termo as \"NumeroTermo\", a.descricao as \"Objeto\", a.valor as "
    "\"ValorAditivo\", c.vigeni as \"VigIni\", c.vigenf as \"VigFim\", c.dtassi as \"DataAssinatura\", c.dtpubl "
    "from despes d inner join contratos c on c.codigo = d.contrato inner join contratosaditamento a on a.contrato = "
    "c.codigo inner join cadconv b on b.Convenio = d.Convenio where extract(month from b.Data) in (?,?)  order by "
    "b.processo");

// ---- institution registry (annex 42) ----

const QString kInstitutions = QStringLiteral(
    "SELECT (select Z.lei from paramorc Z) AS NORMA, (select Z.dtlei from paramorc Z) AS DTNORMA, A.empresa AS "
    "CODINSTITUT, A.nome AS UNIDADEGESTORA, A.cgc AS CNPJ, '1' AS PERSONALIDADE, CASE WHEN A.adm = 'D' THEN '1' else "
    "'2' END AS ADMINISTRACAO, CASE WHEN A.tipo = '1' THEN '11' WHEN A.tipo = '2' THEN '03' WHEN A.tipo = '3' THEN "
    "'12' WHEN A.tipo = '4' THEN '07' WHEN A.tipo = '5' THEN '02' WHEN A.tipo = '6' THEN '05' WHEN A.tipo = '7' THEN "
    "'04' WHEN A.tipo = '8' THEN '07' WHEN A.tipo = '9' THEN '13' WHEN A.tipo = '10' THEN '09' END AS NATUREZA, '1' AS "
    "SITU, A.ENDERECO AS LOGRADOURO, A.bairro, A.cep, (SELECT Z.cid FROM CADCLI Z) AS CIDADE, (SELECT Z.est FROM "
    "CADCLI Z) AS UF FROM TABEMPRESA A");

const QString kResponsibles = QStringLiteral(
    "SELECT inimandato_ordena AS DATAINICIO, fimmandato_ordena AS DATAFIM, nome_ordena AS NOME, cpf_ordena AS CPF, "
    "cargo_ordena AS CARGO, end_ordena AS LOGRADOURO, bairro_ordena AS BAIRRO, cep_ordena AS CEP, cidade_ordena AS "
    "CIDADE, uf_ordena AS UF, empresa AS CODINSTITUT FROM TABEMPRESA A");

// ---- works (annex 23) ----

const QString kWorks = QStringLiteral(
    "select a.codigo as idobra, a.descricao as obra, a.objetivo, a.localizacao, a.codcidade as idcidade, a.fonte1, "
    "a.vlr_fonte1, a.fonte2, a.vlr_fonte2, a.fonte3, a.vlr_fonte3, a.vlrorcamento, a.projetoexistente, a.obs from "
    "tcezq_obra a where a.ano = ? and a.mes in (?,?) ");

const QString kWorkContracts = QStringLiteral(
    "SELECT A.CODIGO AS IDSERVICO, A.codobra AS IDOBRA, A.SERVICO, A.PROCLICIT AS PROCESSOLICITATORIO, A.empresa, "
    "A.CNPJ, A.NUMEROCONTRATO AS NCONTRATO, A.VALORCONTRATO,A.executadoexercicio, A.aexecutar, A.iniciocontrato, "
    "A.fimcontrato, A.art, A.iss,A.cma, A.inss, A.fiscalcontrato FROM tcezq_contobra A INNER JOIN TCEZQ_OBRA B ON "
    "B.CODIGO = A.CODOBRA where a.ano = ? and a.mes in (?,?) ");

const QString kWorkEvents = QStringLiteral(
    "select a.codigo as idacompanhamento,a.codcontobra as idservico, a.dataevento, a.responsaveis, a.sitobra, "
    "a.justificativa from tcezq_acompobra a inner join tcezq_contobra b on b.codigo = a.codcontobra inner join "
    "tcezq_obra c on c.codigo = b.codobra where extract(month from a.dataevento) in (?,?) and extract(year from "
    "a.dataevento) = ? ");

const QString kWorkAmendments = QStringLiteral(
    "select a.codigo as idaditivo, a.codcontobra as idservico, a.numeroaditivo, a.dataaditivo, a.prazo, "
    "a.prazoaditado, a.valor, a.valoraditado, a.art, a.motivo from tcezq_aditobra a inner join tcezq_contobra b on "
    "b.codigo = a.codcontobra inner join tcezq_obra c on c.codigo = b.codobra where extract(month from "
    "a.dataaditivo) in (?,?) and extract(year from a.dataaditivo) = ? ");

std::vector<CatalogQuery> catalogue()
{
    const QString none;
    const QString fund = QStringLiteral(" and B.FUNDO = ? ");
    const QString fundY = QStringLiteral(" and Y.FUNDO = ? ");
    std::vector<CatalogQuery> q = {
        // start-up, connections, generation run
        {"LockCheck", QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"), {}, 1},
        {"EntityList", QStringLiteral("SELECT * FROM TABEMPRESA"), {}, 2},
        {"ExerciseYear", QStringLiteral("select mexer from cadcli"), {}, 1},
        {"EntityRow", QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {E}, 1},
        {"MainEntityRow", QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"), {}, 1},
        {"FundRow", QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "), {F}, 1},
        {"CarriedOverWithoutFunctional",
         QStringLiteral("SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE SUBSTRING(B.BALCO FROM "
                        "1 FOR 4) = '3211' AND A.CFPRO_ANT IS NULL "),
         {}, 0},
        {"CarriedOverWithoutCategory",
         QStringLiteral("SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE SUBSTRING(B.BALCO FROM "
                        "1 FOR 4) = '3211' AND A.CATEC_ANT IS NULL "),
         {}, 0},
        {"PaymentsWithoutApportionment",
         QStringLiteral("SELECT ORDPAG.ORDPG, ORDPAG.ORDPGSEQ, ORDPAG.EMPRESA FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP "
                        "ON RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND ORDPAG.COMP='S' AND EXTRACT(MONTH FROM "
                        "ORDPAG.DTPAG) <= ? AND EXTRACT(YEAR FROM ORDPAG.DTPAG)=?"),
         {M2, Y}, 1},
        // revenue file
        {"DeductionGroup", kDeductionGroup, {}, 1},
        {"RevenueForm97Entity", revenueForm97(sc(), sc(QStringLiteral("Y"))), {D1, D2, E, M2, D2, E, M1, M2, E}, 3},
        {"RevenueForm97Fund", revenueForm97(fund, fundY), {D1, D2, F, M2, D2, F, M1, M2, F}, 0},
        {"RevenueForm97Consolidated", revenueForm97(none, none), {D1, D2, M2, D2, M1, M2}, 3},
        {"RevenueForm95Entity", revenueForm95(sc(), sc(QStringLiteral("Y"))), {D1, D2, E, D2, E, M1, M2, E}, 2},
        {"RevenueForm95Consolidated", revenueForm95(none, none), {D1, D2, D2, M1, M2}, 2},
        {"SourcesForm97Entity", sourceForm97(sc()), {D1, D2, E, M1, M2, E}, 2},
        {"SourcesForm95Entity", sourceForm95(sc()), {D1, D2, E, M1, M2, E}, 2},
        // expense file
        {"ExpenseClassifications", expenseClassifications(), {E, E}, 1},
        {"ExpensePrograms", expensePrograms(QStringLiteral("    ORDER BY 1")), {E, E}, 1},
        // as the writer has it, ending in "; ": the engine takes the terminator
        {"ExpenseProgramsWithTerminator", expensePrograms(QStringLiteral("    ORDER BY 1; ")), {E, E}, 1},
        {"ExpenseActions", expenseActions(), {E, E}, 1},
        {"ExpenseUnits", expenseUnits(), {E, E}, 1},
        {"ExpenseAmounts", expenseAmounts(), {D1, D2, E, CATEC, FR, CODLO, FUN, SUB, PROG, PA}, 1},
        {"ExpenseCarriedOver", expenseCarriedOver(), {CATEC, E, CATEC, E, FR, CODLO, FUN, SUB, PROG, PA}, 1},
        // expense-by-function file
        {"FunctionLines", functionLines(), {E, E}, 1},
        {"FunctionAmountsOrdinary", functionAmounts(QStringLiteral("<>")), {D1, D2, E, FUN, SUB}, 1},
        {"FunctionAmountsIntra", functionAmounts(QStringLiteral("=")), {D1, D2, E, FUN, SUB}, 1},
        {"FunctionCarriedOver", functionCarriedOver(), {FUN, SUB, E, FUN, SUB, E}, 1},
        // commitment file
        {"Commitments", commitments(), {E, M1, M2, Y}, 2},
        {"CommitmentPayments", payments(), {KEY, KEY, KEY, KEY, E, KEY, M1, M2, Y}, 1},
        {"CommitmentAnnulments", annulments(), {E, KEY, M1, M2, Y}, 1},
        {"CommitmentPaymentAnnulments", paymentAnnulments(), {KEY, KEY, E, M1, M2, Y, KEY}, 1},
        {"EarlierCommitmentPayments", earlierPayments(), {E, M1, Y, M1, M2, Y}, 1},
        {"EarlierCommitmentAnnulments", earlierAnnulments(), {E, M1, M2, Y, M1, Y}, 1},
        {"EarlierCommitmentPaymentAnnulments", earlierPaymentAnnulments(), {KEY, E, M1, M2, Y, M1, Y}, 1},
        // procurement file
        {"Procurements", procurements(), {M1, M2, E, Y}, 1},
        {"ProcurementParticipants",
         QStringLiteral("SELECT A.PROCESSO AS PROCESSO,P.CODIF, B.CODTIP AS TIPO_DOC,B.INSMF AS DOCUMENTO,B.NOME AS NOME "
                        "FROM PROLIC P INNER JOIN CADLIC A ON A.NUMLIC = P.NUMLIC INNER JOIN DESFOR B ON B.CODIF = "
                        "P.CODIF WHERE P.NUMLIC = ? "),
         {QStringLiteral("7")}, 1},
        {"ParticipantItems",
         QStringLiteral("SELECT A.ITEM AS ITEM,A.VATO1 AS VALOR FROM CADPRO A WHERE A.NUMLIC = ? AND A.SUBEM = 1 AND "
                        "A.CODIF = ? ORDER BY A.ITEM ASCENDING "),
         {QStringLiteral("7"), QStringLiteral("100")}, 2},
        {"ProcurementContracts",
         QStringLiteral("SELECT B.INSMF AS DOCUMENTO,COALESCE(D.PROCESSO,A.NPROLI) AS PROCESSO,") + kContractColumns
             + QStringLiteral("LEFT JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC LEFT JOIN CADLIC D ON D.NUMLIC = "
                              "C.NUMLIC WHERE EXTRACT(MONTH FROM DTASSI) IN (?,?) AND C.NUMLIC = ? AND EXTRACT(YEAR FROM "
                              "DTASSI) = ? "),
         {M1, M2, QStringLiteral("7"), Y}, 1},
        {"ContractAmendments",
         QStringLiteral("SELECT A.CONTRATO AS CONTRATO,A.TERMO AS ADITIVO,A.DESCRICAO AS OBJETO,A.VALOR AS VALOR,"
                        "A.DTLAN AS INICIO,A.DATAENCERRAMENTO AS FIM,A.DTLAN AS ASSINATURA,A.DTLAN AS PUBL FROM "
                        "CONTRATOSADITAMENTO A WHERE CONTRATO = ? "),
         {QStringLiteral("CT-01/2014")}, 1},
        {"DispensationContracts",
         QStringLiteral("SELECT B.INSMF AS DOCUMENTO,A.NPROLI AS PROCESSO,") + kContractColumns
             + QStringLiteral("WHERE EXTRACT(MONTH FROM DTASSI) IN (?,?) AND A.MODALI LIKE '%DISPENSA%' AND EXTRACT(YEAR "
                              "FROM DTASSI) = ? "),
         {M1, M2, Y}, 1},
        // advances file
        {"Advances",
         QStringLiteral("SELECT A.PROC AS PROCESSO,T.NOME as ORGAO_BENEFICIADO,CAST(SUBSTRING(A.PRODU FROM 1 FOR 50) AS "
                        "VARCHAR(50)) AS OBJETO,CAST('06' AS VARCHAR(2)) AS FUNDAMENTACAO_LEGAL,C.NOME AS NOME,C.INSMF "
                        "as CPF,C.MATRICULA, C.CARGO, A.DATAE AS DATA_CONCESSAO,A.NEMPG AS EMPENHO,A.VADEM AS "
                        "VALOR_SUPRIMENTO FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN DESFOR C ON "
                        "C.CODIF = A.CODIF INNER JOIN TABORGAO T ON T.PODER = B.PODER AND T.ORGAO = B.ORGAO WHERE "
                        "A.TPEM = 'AD' AND B.EXTRA = 'N' ")
             + sc()
             + QStringLiteral("AND A.VADEM > 0 AND EXTRACT(MONTH FROM A.DATAE) IN (?,?) AND EXTRACT(YEAR FROM A.DATAE) = ? "),
         {E, M1, M2, Y}, 1},
        {"AdvanceAccounting",
         QStringLiteral("SELECT A.PROC AS PROCESSO,(SELECT FIRST 1 Z.DATAE FROM DESPES Z WHERE Z.proc = A.proc and "
                        "Z.tpem = 'AD') AS DATAENTREGA, (SELECT SUM(Z.VADEM) FROM DESPES Z WHERE Z.proc = A.proc and "
                        "Z.tpem = 'AD') AS VALOR, CAST('30' AS VARCHAR(2)) AS PRAZO,SUM(A.VADEM) * -1 AS SALDO,A.DATAE "
                        "AS DATARECOLHIMENTO,B.DTPRESTACAO AS DATAPRESTACAO FROM DESPES A LEFT JOIN DESPESAD B ON "
                        "B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON C.FICHA = A.FICHA WHERE C.EXTRA = 'N' ")
             + sc(QStringLiteral("C"))
             + QStringLiteral("AND A.TPEM = 'DA' AND A.NEMPG = ? GROUP BY A.PROC, A.DATAE,B.DTPRESTACAO "),
         {E, QStringLiteral("30")}, 1},
        // agreements file
        {"Agreements", kAgreements, {M1, M2}, 1},
        {"AgreementTransfers", kTransfers, {M1, M2}, 1},
        {"AgreementAmendments", kAgreementAmendments, {M1, M2}, 1},
        // institution registry file
        {"EntityKind", QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = ?"), {E}, 1},
        {"InstitutionsOfEntity", kInstitutions + QStringLiteral(" WHERE A.EMPRESA = ? "), {E}, 1},
        {"InstitutionsConsolidated", kInstitutions, {}, 2},
        {"InstitutionResponsibles", kResponsibles + QStringLiteral(" WHERE A.EMPRESA = ? "), {E}, 1},
        {"BudgetUnits",
         QStringLiteral("SELECT codlo AS CODINSTITUT, nome, '1' AS SITU, lei_numero AS NORMA, dt_lei AS DTNORMA, "
                        "(SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.tipo = 1) AS CODINSTUG FROM tabunidade A WHERE "
                        "A.poder <> '99'  AND PODER = '02' "),
         {}, 1},
        {"BudgetUnitsConsolidated",
         QStringLiteral("SELECT codlo AS CODINSTITUT, nome, '1' AS SITU FROM tabunidade A WHERE A.poder <> '99' "), {}, 1},
        {"AuthoriserByPeriod",
         QStringLiteral("SELECT * FROM ORDENPER WHERE PERINICI <= ? AND PERFINAL >= ? AND EMPRESA = ?"),
         {QDate::currentDate(), QDate::currentDate(), E}, 1},
        {"AuthoriserOfUnit", QStringLiteral("SELECT * FROM TABAUTORIZADOR WHERE CODLO = ?"), {CODLO}, 1},
        {"ClientRecord", QStringLiteral("SELECT * FROM CADCLI"), {}, 1},
        // annual planning files
        {"PlanningTargets", QStringLiteral("SELECT * FROM LDO_META WHERE ANO = ? "), {Y}, 1},
        {"PlanningEvaluation", QStringLiteral("SELECT * FROM LDO_AVALIACAO WHERE ANO = ? "), {Y}, 1},
        {"PlanningCompared", QStringLiteral("SELECT * FROM LDO_COMPARADA WHERE ANO = ? "), {Y}, 1},
        {"PlanningNetAssets", QStringLiteral("SELECT * FROM LDO_PATRIMONIO WHERE ANO = ? "), {Y}, 1},
        {"PlanningAssetSales", QStringLiteral("SELECT * FROM LDO_ALIENACAO WHERE ANO = ? "), {Y}, 1},
        {"PlanningWaivers", QStringLiteral("SELECT * FROM LDO_RENUNCIA WHERE ANO = ? "), {Y}, 1},
        {"PlanningMargin", QStringLiteral("SELECT * FROM LDO_MARGEM WHERE ANO = ? "), {Y}, 1},
        {"PlanningRisks", QStringLiteral("SELECT * FROM LDO_RISCOS WHERE ANO = ? "), {Y}, 1},
        // works file
        {"Works", kWorks + QStringLiteral(" AND A.EMPRESA = ? "), {Y, M1, M2, E}, 1},
        {"WorksConsolidated", kWorks, {Y, M1, M2}, 1},
        {"WorkContracts", kWorkContracts + QStringLiteral(" AND B.EMPRESA = ? "), {Y, M1, M2, E}, 1},
        {"WorkEvents", kWorkEvents + QStringLiteral(" AND C.EMPRESA = ? "), {M1, M2, Y, E}, 1},
        {"WorkAmendments", kWorkAmendments + QStringLiteral(" AND C.EMPRESA = ? "), {M1, M2, Y, E}, 1},
        // annex 26 import
        {"BankAccountsMoved",
         QStringLiteral("SELECT DISTINCT B.BANCO, SUBSTRING(B.AGENCIA FROM 1 FOR 4) AS AGENCIA,A.CONTA AS "
                        "CONTA_CORRENTE, B.RECUR AS DESCRICAO_CONTA, C.NOME AS TITULAR_CONTA FROM ORDCAI A INNER JOIN "
                        "DESCON B ON B.CONTA = A.CONTA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE "
                        "EXTRACT(MONTH FROM A.DTLAN) IN (?,?) AND B.EMPRESA = ? "),
         {M1, M2, E}, 1},
        {"BankAccountsMovedFund",
         QStringLiteral("SELECT DISTINCT B.BANCO, SUBSTRING(B.AGENCIA FROM 1 FOR 4) AS AGENCIA,A.CONTA AS "
                        "CONTA_CORRENTE, B.RECUR AS DESCRICAO_CONTA, C.NOME AS TITULAR_CONTA FROM ORDCAI A INNER JOIN "
                        "DESCON B ON B.CONTA = A.CONTA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE "
                        "EXTRACT(MONTH FROM A.DTLAN) IN (?,?) AND B.FUNDO = ? "),
         {M1, M2, F}, 0},
        // revenue classification
        {"LocalRevenues",
         QStringLiteral("SELECT A.* FROM RECTAB A\nINNER JOIN RECDIS B ON B.CODRE = A.CODRE\nWHERE B.EXTRA = 'N' AND  "
                        "(B.CODRE NOT LIKE '95%')\nORDER BY A.CODRE ASCENDING"),
         {}, 2},
        // deduction revenues
        {"DeductionsGroup95", QStringLiteral("select a.* from recorc_deducoes a order by codre"), {}, 1},
        {"DeductionsGroup97",
         QStringLiteral("select B.FICHA, B.cod_tce, B.codre, B.codre AS CODRE_REF, B.vingrupo, B.vincodigo, B.totor "
                        "AS VALOR from RECDIS B WHERE B.CODRE LIKE '97%' "),
         {}, 1},
        {"RevenueNames", QStringLiteral("SELECT CODRE,NOMRE FROM RECTAB"), {}, 3},
        // entities, funds, budget units
        {"EntitiesByName", QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY NOME ASCENDING"), {}, 2},
        {"FundsByName", QStringLiteral("SELECT * FROM CADFUNDO ORDER BY NOMEFUNDO ASCENDING"), {}, 1},
        {"BudgetUnitList",
         QStringLiteral("SELECT * FROM TABUNIDADE\nWHERE\nTABUNIDADE.poder <> '99'\nORDER BY NOME ASCENDING"), {}, 1},
        // works registry
        {"WorkList", QStringLiteral("SELECT * FROM TCEZQ_OBRA ORDER BY CODIGO DESC"), {}, 1},
        {"WorkContractList", QStringLiteral("SELECT * FROM TCEZQ_CONTOBRA ORDER BY CODIGO DESC"), {}, 1},
        {"WorkEventList", QStringLiteral("SELECT * FROM TCEZQ_ACOMPOBRA ORDER BY CODIGO DESC"), {}, 1},
        {"WorkAmendmentList", QStringLiteral("SELECT * FROM TCEZQ_ADITOBRA ORDER BY CODIGO DESC"), {}, 1},
        {"EntityCheck", QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ? "), {E}, 1},
        {"WorkCheck", QStringLiteral("select * from TCEZQ_OBRA where CODIGO = ? "), {QStringLiteral("1")}, 1},
        {"WorkContractCheck", QStringLiteral("select * from TCEZQ_CONTOBRA where CODIGO = ? "), {QStringLiteral("1")}, 1},
        {"EntityLookup", QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"), {}, 2},
        // stored report documents
        {"StoredDocument", QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO =:NOME"),
         {QStringLiteral("RGF_ANEXO01.XML")}, 1},
        // the period procedures on their own
        {"RevenueProcedure", QStringLiteral("SELECT * FROM RECEITA_NIVEL(?, ?)"), {D1, D2}, 3},
        {"ExpenseProcedure", QStringLiteral("SELECT * FROM DESPESA_NIVEL(?, ?)"), {D1, D2}, 2},
        // what the maintenance windows and the document store write
        {"SetRevenueCourtCode", QStringLiteral("UPDATE RECTAB SET COD_TCE = ? WHERE CODRE = ?"),
         {QStringLiteral("11120200"), QStringLiteral("1.1.1.2.02.00")}, -1},
        {"SetDeductionCourtCode95",
         QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = ? WHERE CODRE = ? AND CODRE_REF = ? AND VINGRUPO = ? AND "
                        "VINCODIGO = ? AND VALOR = ?"),
         {QStringLiteral("97210102"), QStringLiteral("95172101"), QStringLiteral("95172101"), QStringLiteral("1"),
          QStringLiteral("1"), -1000.0},
         -1},
        {"SetDeductionCourtCode97", QStringLiteral("UPDATE RECDIS SET COD_TCE = ? WHERE FICHA = ?"),
         {QStringLiteral("97210102"), 2}, -1},
        {"SetEntityCourtCode", QStringLiteral("UPDATE TABEMPRESA SET COD_TCE = ? WHERE EMPRESA = ?"),
         {QStringLiteral("0101"), E}, -1},
        {"SetFundCourtCode", QStringLiteral("UPDATE CADFUNDO SET COD_TCE = ? WHERE FUNDO = ?"),
         {QStringLiteral("0301"), F}, -1},
        {"SetUnitLaw",
         QStringLiteral("UPDATE TABUNIDADE SET LEI_NUMERO = ?, DT_LEI = ? WHERE PODER = ? AND ORGAO = ? AND UNIDADE = ?"),
         {1234, QDate(2009, 3, 1), QStringLiteral("02"), QStringLiteral("02"), QStringLiteral("01")}, -1},
        {"NewWork",
         QStringLiteral("INSERT INTO TCEZQ_OBRA (CODIGO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, FONTE1, "
                        "VLR_FONTE1, EMPRESA, MES, ANO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {0, QStringLiteral("PONTE"), QStringLiteral("LIGAR BAIRROS"), QStringLiteral("RIO"), QStringLiteral("123"),
          QStringLiteral("001"), QStringLiteral("1500.25"), E, QStringLiteral("04"), Y},
         -1},
        {"NewWorkContract",
         QStringLiteral("INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, SERVICO, CNPJ, INICIOCONTRATO, MES, ANO) VALUES "
                        "(?, ?, ?, ?, ?, ?, ?)"),
         {0, 1, QStringLiteral("PONTE"), QStringLiteral("11222333000181"), QDate(2014, 4, 1), M2, Y}, -1},
        {"NewWorkEvent",
         QStringLiteral("INSERT INTO TCEZQ_ACOMPOBRA (CODIGO, CODCONTOBRA, DATAEVENTO, RESPONSAVEIS, SITOBRA) VALUES "
                        "(?, ?, ?, ?, ?)"),
         {0, 1, QDate(2014, 4, 2), QStringLiteral("ENG."), QStringLiteral("1")}, -1},
        {"NewWorkAmendment",
         QStringLiteral("INSERT INTO TCEZQ_ADITOBRA (CODIGO, CODCONTOBRA, NUMEROADITIVO, VALOR) VALUES (?, ?, ?, ?)"),
         {0, 1, QStringLiteral("02"), QStringLiteral("10.50")}, -1},
        {"DeleteWorkAmendment", QStringLiteral("DELETE FROM TCEZQ_ADITOBRA WHERE CODIGO = ?"), {1}, -1},
        {"StoreDocument", QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"),
         {QStringLiteral("RREO_ANEXO05.XML"), QByteArray("<?xml version=\"1.0\"?><DATAPACKET/>")}, -1},
        {"ReplaceDocument", QStringLiteral("UPDATE XMLFORFILES SET ARQUIVO = ? WHERE NOMEARQUIVO = ?"),
         {QByteArray("<DATAPACKET Version=\"2.0\"/>"), QStringLiteral("RGF_ANEXO01.XML")}, -1},
    };
    return q;
}

class QueryCatalogue : public ::testing::TestWithParam<CatalogQuery> {
protected:
    static void SetUpTestSuite() { fixture_ = new FixtureDb(QString::fromUtf8(tcezq::test::kQueryCatalogData)); }
    static void TearDownTestSuite()
    {
        delete fixture_;
        fixture_ = nullptr;
    }
    static FixtureDb* fixture_;
};
FixtureDb* QueryCatalogue::fixture_ = nullptr;

// Each statement runs in a transaction of its own that is rolled back, so every
// case sees the catalogue data as written, whatever ran before it.
void runStatement(QSqlDatabase db, const CatalogQuery& c)
{
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    ASSERT_TRUE(q.prepare(c.sql)) << q.lastError().text().toStdString() << "\n" << c.sql.toStdString();
    for (int i = 0; i < c.values.size(); ++i)
        q.bindValue(i, c.values.at(i));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << c.sql.toStdString();
    if (c.minRows < 0) {
        EXPECT_EQ(q.numRowsAffected(), 1);
        return;
    }
    int rows = 0;
    while (q.next())
        ++rows;
    EXPECT_FALSE(q.lastError().isValid()) << q.lastError().text().toStdString();
    EXPECT_GE(rows, c.minRows);
}

TEST_P(QueryCatalogue, PreparesAndRunsWithItsValues)
{
    QSqlDatabase db = fixture_->db();
    ASSERT_TRUE(db.transaction());
    runStatement(db, GetParam());
    EXPECT_TRUE(db.rollback());
}

INSTANTIATE_TEST_SUITE_P(Statements, QueryCatalogue, ::testing::ValuesIn(catalogue()),
                         [](const ::testing::TestParamInfo<CatalogQuery>& info) { return info.param.name; });

} // namespace
