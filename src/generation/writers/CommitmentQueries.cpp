#include "generation/writers/CommitmentQueries.h"

#include "generation/RunContext.h"

namespace tcezq::commitment {

BoundSql& BoundSql::add(const QString& sql, const QVariantList& sqlValues)
{
    text += sql;
    values += sqlValues;
    return *this;
}

BoundSql& BoundSql::addKey(const QString& sql)
{
    text += sql + QLatin1Char('?');
    keySlots.append(values.size());
    values.append(QVariant());
    return *this;
}

QVariantList BoundSql::bind(const QVariant& key) const
{
    QVariantList out = values;
    for (int slot : keySlots)
        out[slot] = key;
    return out;
}

namespace {

// The two months of the bimester and the year, as the queries compare them.
struct PeriodValues {
    int month1;
    int month2;
    int year;
};

PeriodValues periodOf(const RunContext& c)
{
    return {c.period.firstMonth.toInt(), c.period.secondMonth.toInt(), c.year.toInt()};
}

// Payment order or cheque number of payment row R paid from account C.
const QString kOrderOrCheque =
    QStringLiteral("CASE WHEN SUBSTRING(C.BALCO FROM 1 FOR 4) = '3111' THEN EXTRACT(YEAR FROM R.DTLAN)||'OB'||R.ORDPG "
                   "WHEN SUBSTRING(C.BALCO FROM 1 FOR 4) <> '3111' THEN 'CH'||R.CHEQN END AS NUMEROOBCHEQUE,");

// The budget line is joined on "A.FICHA + 0", the same value, which the engine cannot
// reach through the commitments' budget-line index: so it reads the bimester's
// payment (or annulment) rows first and finds their commitment and budget line by
// key, instead of walking every commitment of every budget line for the few it wants.
const QString kPaymentJoins = QStringLiteral("FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
                                             "INNER JOIN DESDIS B ON B.FICHA = A.FICHA + 0 "
                                             "INNER JOIN DESCON C ON C.CONTA = R.CONTA "
                                             "INNER JOIN DESFOR D ON D.CODIF = A.CODIF ");

// The invoice of payment row R: the first one linked to its payment order through the
// instalments and liquidations, else the first one of the commitment named by
// fallback (the payment's own commitment, R.PKEMP, or the annulled one, A.PKEMPA).
void addInvoiceLookup(BoundSql& s, const QString& column, const QString& alias, const QString& fallback,
                      const QString& indent = QString())
{
    s.add(QStringLiteral("COALESCE((SELECT FIRST 1 N.%1 FROM NOTA N ").arg(column) + indent
          + QStringLiteral("INNER JOIN VIEWLIQ Z ON Z.PKEMP = N.PKEMP AND N.NUMSUB = Z.NUMSUB ") + indent
          + QStringLiteral("INNER JOIN DESSUB Y ON Y.PKEMP = Z.PKEMP AND Y.NUMLIQ = Z.NUMSUB ") + indent
          + QStringLiteral("INNER JOIN SUBORD S ON S.PKEMP = Y.PKEMP AND S.NUMSUB = Y.NUMSUB ") + indent
          + QStringLiteral("WHERE S.ORDPG = R.ORDPG), (SELECT FIRST 1 N.%1 FROM NOTA N WHERE N.PKEMP = ").arg(column));
    s.add(fallback + QStringLiteral(")) ") + alias);
}

// The invoices of grouped payment rows G. The two look-ups of addInvoiceLookup (the
// first invoice linked to the row's payment order, the first one of the row's
// commitment) return the invoice's record key instead of one of its columns, so that
// one look-up of each kind serves the four invoice columns where the per-column form
// ran eight: the engine takes the same first row whatever the look-up returns. The
// two invoices are then read by record key beside the row, and each invoice column
// is the linked invoice's, else the commitment's, as COALESCE gives it. A record key
// is good within its statement, which is where it is used.
const QString kInvoiceKeys = QStringLiteral(
    "(SELECT FIRST 1 N.RDB$DB_KEY FROM NOTA N INNER JOIN VIEWLIQ Z ON Z.PKEMP = N.PKEMP AND N.NUMSUB = Z.NUMSUB "
    "INNER JOIN DESSUB Y ON Y.PKEMP = Z.PKEMP AND Y.NUMLIQ = Z.NUMSUB "
    "INNER JOIN SUBORD S ON S.PKEMP = Y.PKEMP AND S.NUMSUB = Y.NUMSUB WHERE S.ORDPG = G.ORDPG) AS NOTA_DA_ORDEM, "
    "(SELECT FIRST 1 N.RDB$DB_KEY FROM NOTA N WHERE N.PKEMP = G.CHAVE_DO_EMPENHO) AS NOTA_DO_EMPENHO ");

const QString kInvoiceColumns = QStringLiteral(
    "COALESCE(NL.NOTA, NE.NOTA) AS NOTAFISCAL,COALESCE(NL.SERIE, NE.SERIE) AS SERIENOTAFISCAL,"
    "COALESCE(NL.DTLAN, NE.DTLAN) AS DATANOTAFISCAL,COALESCE(NL.CHAVE_NOTA, NE.CHAVE_NOTA) AS CODIGOVALIDACAONOTA,");

// The payment rows of grouped, with their invoices, in the order of orderBy (columns of
// grouped, prefixed "P."). grouped's columns: ORDPG, EMPENHO, NUMEROOBCHEQUE,
// DATAPAGAMENTO, VALOR, DOCUMENTO, BANCO, AGENCIA, CONTA_CORRENTE, CHAVE_DO_EMPENHO, then
// any the order needs; the result's: ordpgColumn, EMPENHO, NUMEROOBCHEQUE,
// DATAPAGAMENTO, the four invoice columns, VALOR .. CONTA_CORRENTE, then tail.
BoundSql paymentsWithInvoices(const BoundSql& grouped, const QString& ordpgColumn, const QString& tail,
                              const QString& orderBy)
{
    BoundSql s;
    s.add(QStringLiteral("SELECT ") + ordpgColumn
          + QStringLiteral("P.EMPENHO,P.NUMEROOBCHEQUE,P.DATAPAGAMENTO,") + kInvoiceColumns
          + QStringLiteral("P.VALOR,P.DOCUMENTO,P.BANCO,P.AGENCIA,P.CONTA_CORRENTE") + tail
          + QStringLiteral(" FROM (SELECT G.*, ") + kInvoiceKeys + QStringLiteral("FROM ("))
        .add(grouped.text, grouped.values)
        .add(QStringLiteral(") G) P LEFT JOIN NOTA NL ON NL.RDB$DB_KEY = P.NOTA_DA_ORDEM "
                            "LEFT JOIN NOTA NE ON NE.RDB$DB_KEY = P.NOTA_DO_EMPENHO ORDER BY ")
             + orderBy);
    return s;
}

// The commitments of the bimester, for the commitment table alias: a positive amount
// dated in one of the bimester's months.
void addBimesterCommitment(BoundSql& s, const QString& alias, const PeriodValues& p)
{
    s.add(QStringLiteral("AND %1.VADEM > 0 ").arg(alias))
        .add(QStringLiteral("AND EXTRACT(MONTH FROM %1.DATAE) IN (?,?) ").arg(alias), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM %1.DATAE) = ? ").arg(alias), {p.year});
}

// The budget line joined on "D.FICHA + 0": see kPaymentJoins.
const QString kAnnulmentSelect = QStringLiteral(
    "SELECT %1.NEMPG AS EMPENHO_ANULACAO,%1.NEMPG AS NOTA_ANULACAO,SUM(D.VADEM) * -1 AS VALOR_ANULACAO,"
    "CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) AS MOTIVO_ANULACAO,D.DATAE AS DATA_ANULACAO "
    "FROM DESPES D INNER JOIN DESDIS A ON A.FICHA = D.FICHA + 0 INNER JOIN DESPES %1 ON %1.PKEMP = D.PKEMPA "
    "WHERE A.EXTRA = 'N' AND D.VADEM < 0 ");

const QString kAnnulmentGroup =
    QStringLiteral("GROUP BY %1.NEMPG,D.DATAE,CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) ");

} // namespace

namespace {

// The rows the commitment query groups: the bimester's commitments with their
// supplier, budget line and procurement.
void addCommitmentRows(BoundSql& s, const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    s.add(QStringLiteral("FROM DESPES A INNER JOIN DESFOR D ON D.CODIF = "
                         "A.CODIF INNER JOIN DESDIS B ON B.FICHA = A.FICHA LEFT JOIN cadlicitacao LIC ON LIC.NUMLIC = A.NUMLIC "
                         "WHERE B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND A.VADEM > 0 "))
        .add(QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? "), {p.year});
}

} // namespace

BoundSql commitmentQuery(const RunContext& c)
{
    BoundSql s;
    s.add(QStringLiteral(
        "SELECT A.NEMPG AS EMPENHO,A.PKEMP, COALESCE(A.PROC,NEMPG) AS PROCESSO,CASE WHEN A.TPEM = 'OR' THEN "
        "'O' WHEN A.TPEM = 'ES' THEN 'E' WHEN A.TPEM = 'GL' THEN 'G' ELSE 'O' END AS TIPOEMPENHO,"
        "LIC.LICITACAO AS PROC_LICIT,B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS ELEMENTO_DESPESA,"
        "B.FONCODIGO AS FONTE_REC,CASE WHEN D.CODTIP = '01' THEN '0' WHEN D.CODTIP = '02' THEN '1' WHEN "
        "D.CODTIP <> '01' AND D.CODTIP <> '02' THEN '3' END AS TIPOFOR,COALESCE(D.INSMF,'00000000000000') AS "
        "N_DOCUMENTO,D.NOME AS NOME_CREDOR,A.DATAE AS DATA_EMP,SUM(A.VADEM) AS VALOR_EMP,CASE WHEN A.TPEM = "
        "'FM' THEN '60' WHEN A.TPEM = 'FO' THEN '40' ELSE '00' END AS FUNDEF,CAST('00' AS VARCHAR(2)) AS "
        "ROYALTIES,B.PODER||'0'||B.ORGAO AS CLASS_INSTITUCIONAL,B.FUNCAO||'.'||SUBFUNCAO AS CLASS_FUNCIONAL,"
        "B.PROGRAMA||B.PROJATIV||B.ACAO AS CLASS_PROGRAMATICA "));
    addCommitmentRows(s, c);
    s.add(QStringLiteral("GROUP BY A.NEMPG,A.PKEMP, A.PROC,A.TPEM,B.PODER,B.ORGAO,B.FUNCAO,SUBFUNCAO,"
                         "B.PROGRAMA,B.PROJATIV,B.ACAO,LIC.LICITACAO,B.CATEGORIA,B.GRUPO,B.MODALIDADE,"
                         "B.ELEMENTO,B.FONCODIGO,D.CODTIP,D.INSMF,D.NOME,A.DATAE "));
    return s;
}

BoundSql commitmentCountQuery(const RunContext& c)
{
    // The commitment query has one row per commitment and procurement process: the
    // commitment (its key) fixes every other column it groups by, its supplier and its
    // budget line being found by their keys. So the rows are counted by those two
    // columns alone, a far smaller sort than the grouping's.
    BoundSql s;
    s.add(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT A.PKEMP, LIC.LICITACAO "));
    addCommitmentRows(s, c);
    s.add(QStringLiteral(") N"));
    return s;
}

BoundSql leftOutCommitmentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql s;
    // A commitment (not an annulment: no PKEMPA) of amount 0 or below is left out of
    // the commitment query with its payments.
    s.add(QStringLiteral("SELECT A.NEMPG AS EMPENHO, CASE WHEN A.VADEM > 0 AND D.CODIF IS NULL THEN 1 ELSE 0 END AS "
                         "SEM_FORNECEDOR, CASE WHEN A.VADEM > 0 AND B.FICHA IS NULL THEN 1 ELSE 0 END AS SEM_FICHA, "
                         "CASE WHEN A.VADEM <= 0 THEN 1 ELSE 0 END AS SEM_VALOR FROM DESPES A "
                         "LEFT JOIN DESFOR D ON D.CODIF = A.CODIF LEFT JOIN DESDIS B ON B.FICHA = A.FICHA "
                         "WHERE EXTRACT(MONTH FROM A.DATAE) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? "), {p.year})
        .add(QStringLiteral("AND ((A.VADEM > 0 AND (B.FICHA IS NULL OR (D.CODIF IS NULL AND B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("))) OR (A.VADEM <= 0 AND A.PKEMPA IS NULL AND B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral(")) ORDER BY A.NEMPG, A.PKEMP"));
    return s;
}

BoundSql paymentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql g;
    g.add(QStringLiteral("SELECT R.ORDPG, R.NEMPG AS EMPENHO,") + kOrderOrCheque
          + QStringLiteral("R.DTLAN AS DATAPAGAMENTO,SUM(R.VALOR) AS VALOR,D.INSMF AS DOCUMENTO,C.BANCO,C.AGENCIA,"
                           "R.CONTA AS CONTA_CORRENTE,R.PKEMP AS CHAVE_DO_EMPENHO,A.NEMPG AS EMPENHO_DO_PAGAMENTO,"
                           "R.CHEQN AS CHEQUE,C.BALCO AS BALANCO "))
        .add(kPaymentJoins)
        .add(QStringLiteral("INNER JOIN DESSUB E ON E.PKEMP = R.PKEMP AND E.NUMSUB = R.NUMSUB "
                            "INNER JOIN VIEWLIQ F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMLIQ "))
        .add(QStringLiteral("WHERE B.EXTRA = 'N' "))
        .add(scope.sql, scope.values);
    addBimesterCommitment(g, QStringLiteral("A"), p);
    g.add(QStringLiteral("AND R.VALOR > 0 "))
        .add(QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? "), {p.year})
        .add(QStringLiteral("GROUP BY A.NEMPG,R.PKEMP,R.NEMPG,R.ORDPG,R.CHEQN,C.BALCO,R.DTLAN,D.INSMF,C.BANCO, C.AGENCIA, "
                            "R.CONTA "));
    // By commitment, then as the grouping orders the payments of one commitment.
    return paymentsWithInvoices(
        g, QStringLiteral("P.ORDPG,"), QStringLiteral(",P.EMPENHO_DO_PAGAMENTO,P.CHAVE_DO_EMPENHO"),
        QStringLiteral("P.EMPENHO_DO_PAGAMENTO,P.CHAVE_DO_EMPENHO,P.EMPENHO,P.ORDPG,P.CHEQUE,P.BALANCO,"
                       "P.DATAPAGAMENTO,P.DOCUMENTO,P.BANCO,P.AGENCIA,P.CONTA_CORRENTE"));
}

BoundSql annulmentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope(QStringLiteral("A"));
    const PeriodValues p = periodOf(c);
    BoundSql s;
    s.add(kAnnulmentSelect.arg(QLatin1Char('Z'))
              .replace(QStringLiteral(" FROM DESPES D "), QStringLiteral(", Z.NEMPG AS EMPENHO_ANULADO, Z.PKEMP AS "
                                                                         "CHAVE_DO_EMPENHO FROM DESPES D "))
          + QStringLiteral("AND D.TPEM in ('AN','DA') "))
        .add(scope.sql, scope.values);
    addBimesterCommitment(s, QStringLiteral("Z"), p);
    s.add(QStringLiteral("AND EXTRACT(MONTH FROM d.datae) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM d.datae) = ? "), {p.year})
        .add(QStringLiteral("GROUP BY Z.NEMPG,Z.PKEMP,D.DATAE,CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) "
                            "ORDER BY Z.NEMPG,Z.PKEMP,D.DATAE,CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) "));
    return s;
}

BoundSql paymentAnnulmentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql s;
    // The number is that of the commitment's payment the annulment reverses: the
    // commitment's payment row made by the annulment's own payment order (FIRST 1: an
    // order that paid several instalments of the commitment has several such rows).
    // K is the annulled commitment.
    s.add(QStringLiteral("SELECT (SELECT FIRST 1 CASE WHEN SUBSTRING(X.BALCO FROM 1 FOR 4) = '3111'             "
                         "THEN EXTRACT(YEAR FROM Z.DTLAN)||'OB'||Z.ORDPG         "
                         "WHEN SUBSTRING(X.BALCO FROM 1 FOR 4) <> '3111'             THEN 'CH'||Z.CHEQN END "
                         "FROM RATEIO_PAGAMENTO Z INNER JOIN DESCON X ON X.CONTA = Z.CONTA "
                         "INNER JOIN DESPES W ON W.pkemp = Z.pkemp WHERE W.pkemp = A.PKEMPA"))
        .add(QStringLiteral(" AND Z.ORDPG = R.ORDPG) \"NUMEROOBCHEQUE\", "))
        .add(QStringLiteral("CAST(R.DTLAN AS DATE) AS DATAANULA,"));
    addInvoiceLookup(s, QStringLiteral("NOTA"), QStringLiteral("   AS notaanula, "), QStringLiteral("A.PKEMPA"),
                     QStringLiteral("  "));
    s.add(QStringLiteral("  A.nempg AS NUMEROEMPENHO, SUM(R.VALOR) * -1 AS VALORANULA, "
                         "K.NEMPG AS EMPENHO_ANULADO, A.PKEMPA AS CHAVE_DO_EMPENHO "))
        .add(kPaymentJoins)
        .add(QStringLiteral("INNER JOIN DESPES K ON K.PKEMP = A.PKEMPA "))
        .add(QStringLiteral("WHERE B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? "), {p.year});
    addBimesterCommitment(s, QStringLiteral("K"), p);
    s.add(QStringLiteral("AND R.VALOR < 0 "))
        .add(QStringLiteral("GROUP BY K.NEMPG, A.PKEMPA, A.nempg, R.ORDPG, R.CHEQN, C.BALCO, R.DTLAN "
                            "ORDER BY K.NEMPG, A.PKEMPA, A.nempg, R.ORDPG, R.CHEQN, C.BALCO, R.DTLAN "));
    return s;
}

BoundSql earlierPaymentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql g;
    g.add(QStringLiteral("SELECT R.ORDPG, R.NEMPG AS EMPENHO,") + kOrderOrCheque
          + QStringLiteral("R.DTLAN AS DATAPAGAMENTO,SUM(R.VALOR) AS VALOR,D.INSMF AS DOCUMENTO,C.BANCO,C.AGENCIA,"
                           "R.CONTA AS CONTA_CORRENTE,R.PKEMP AS CHAVE_DO_EMPENHO,R.CHEQN AS CHEQUE,"
                           "C.BALCO AS BALANCO "))
        .add(kPaymentJoins)
        .add(QStringLiteral("WHERE B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) < ? "), {p.month1})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? "), {p.year})
        .add(QStringLiteral("AND R.VALOR > 0 "))
        .add(QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? "), {p.year})
        .add(QStringLiteral(
            "GROUP BY R.NEMPG,R.ORDPG,R.CHEQN,C.BALCO,R.DTLAN,D.INSMF,C.BANCO, C.AGENCIA, R.CONTA, R.PKEMP "));
    // The order the grouping gives.
    return paymentsWithInvoices(g, QString(), QString(),
                                QStringLiteral("P.EMPENHO,P.ORDPG,P.CHEQUE,P.BALANCO,P.DATAPAGAMENTO,P.DOCUMENTO,"
                                               "P.BANCO,P.AGENCIA,P.CONTA_CORRENTE,P.CHAVE_DO_EMPENHO"));
}

BoundSql earlierAnnulmentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope(QStringLiteral("A"));
    const PeriodValues p = periodOf(c);
    BoundSql s;
    s.add(kAnnulmentSelect.arg(QLatin1Char('B')) + QStringLiteral("AND D.TPEM = 'AN' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND EXTRACT(MONTH FROM D.DATAE) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM D.DATAE) = ? "), {p.year})
        .add(QStringLiteral("AND EXTRACT(MONTH FROM B.DATAE) < ? "), {p.month1})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM B.DATAE) = ? "), {p.year})
        .add(kAnnulmentGroup.arg(QLatin1Char('B')));
    return s;
}

BoundSql earlierPaymentAnnulmentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql s;
    // The invoice fallback looks at the annulled payment's own commitment (R.PKEMP),
    // which the grouping therefore includes.
    s.add(QStringLiteral("SELECT ") + kOrderOrCheque + QStringLiteral("R.DTLAN AS DATAANULA,"));
    addInvoiceLookup(s, QStringLiteral("NOTA"), QStringLiteral("   AS notaanula, "), QStringLiteral("R.PKEMP"),
                     QStringLiteral("  "));
    s.add(QStringLiteral("  A.nempg AS NUMEROEMPENHO, SUM(R.VALOR) AS VALORANULA "))
        .add(kPaymentJoins)
        .add(QStringLiteral("WHERE B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? "), {p.year})
        .add(QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) < ? "), {p.month1})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? "), {p.year})
        .add(QStringLiteral("AND R.VALOR < 0 "))
        .add(QStringLiteral("GROUP BY A.nempg, R.ORDPG, R.CHEQN, C.BALCO, R.DTLAN, R.PKEMP "));
    return s;
}

} // namespace tcezq::commitment
