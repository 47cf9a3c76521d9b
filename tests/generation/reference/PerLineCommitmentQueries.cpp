/*
 * Builds the SQL statements of the commitment file's reference writer as BoundSql values: text and
 * its positional values are appended together, so each "?" matches the value at the same position.
 * Statements run once per commitment call addKey, which records the position of a placeholder for
 * the commitment key; bind() later copies the values and fills every such slot, so one built
 * statement serves every commitment. Every query binds the bimester's two months and year from
 * RunContext and the scope condition. Shared fragments keep the payment and annulment queries
 * aligned with the column enums: the order-or-cheque number, the payment joins, the invoice lookup
 * and the annulment select and grouping.
 */
#include "reference/PerLineCommitmentQueries.h"

#include "generation/RunContext.h"

namespace tcezq::reference::commitment {

// Text and values must be appended in step: sqlValues has to hold exactly one value per "?" in
// sql, in order, because only position ties a value to its placeholder.
BoundSql& BoundSql::add(const QString& sql, const QVariantList& sqlValues)
{
    text += sql;
    values += sqlValues;
    return *this;
}

// The slot index is the size of values before the append, which is the key's position among all
// placeholders so far. Example: with three values already bound, the slot is 3, and a null
// QVariant holds that place until bind().
BoundSql& BoundSql::addKey(const QString& sql)
{
    text += sql + QLatin1Char('?');
    keySlots.append(values.size());
    values.append(QVariant());
    return *this;
}

// Works on a copy, so the same BoundSql can be bound for one commitment after another. Every slot
// gets the same key, and statements with several key slots depend on that.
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

// The period and year are converted to integers once per query so that they bind as numbers
// against the EXTRACT results.
PeriodValues periodOf(const RunContext& c)
{
    return {c.period.firstMonth.toInt(), c.period.secondMonth.toInt(), c.year.toInt()};
}

// Payment order or cheque number of payment row R paid from account C.
const QString kOrderOrCheque =
    QStringLiteral("CASE WHEN SUBSTRING(C.BALCO FROM 1 FOR 4) = '3111' THEN EXTRACT(YEAR FROM R.DTLAN)||'OB'||R.ORDPG "
                   "WHEN SUBSTRING(C.BALCO FROM 1 FOR 4) <> '3111' THEN 'CH'||R.CHEQN END AS NUMEROOBCHEQUE,");

// The aliases here (R payment row, A commitment, B budget line, C account, D supplier) are the
// ones kOrderOrCheque and the callers' WHERE and GROUP BY clauses use. The inner joins drop any
// payment row whose commitment, budget line, account or supplier row is missing.
const QString kPaymentJoins = QStringLiteral("FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
                                             "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                                             "INNER JOIN DESCON C ON C.CONTA = R.CONTA "
                                             "INNER JOIN DESFOR D ON D.CODIF = A.CODIF ");

// The invoice of payment row R: the first one linked to its payment order through the
// instalments and liquidations, else the first one of a commitment. The fallback
// commitment is either a key slot or the payment's own commitment (R.PKEMP).
void addInvoiceLookup(BoundSql& s, const QString& column, const QString& alias, bool keyFallback,
                      const QString& indent = QString())
{
    // %1 is substituted into both subqueries, so the order-linked invoice and the fallback return
    // the same field. indent goes only between the joins of the first subquery and changes nothing
    // but the spacing of the text.
    s.add(QStringLiteral("COALESCE((SELECT FIRST 1 N.%1 FROM NOTA N ").arg(column) + indent
          + QStringLiteral("INNER JOIN VIEWLIQ Z ON Z.PKEMP = N.PKEMP AND N.NUMSUB = Z.NUMSUB ") + indent
          + QStringLiteral("INNER JOIN DESSUB Y ON Y.PKEMP = Z.PKEMP AND Y.NUMLIQ = Z.NUMSUB ") + indent
          + QStringLiteral("INNER JOIN SUBORD S ON S.PKEMP = Y.PKEMP AND S.NUMSUB = Y.NUMSUB ") + indent
          + QStringLiteral("WHERE S.ORDPG = R.ORDPG), (SELECT FIRST 1 N.%1 FROM NOTA N WHERE N.PKEMP = ").arg(column));
    // With keyFallback the fallback adds one key slot, and so one bound value. Without it, the
    // fallback refers to the outer row's R.PKEMP and binds nothing.
    if (keyFallback)
        s.addKey(QString());
    else
        s.add(QStringLiteral("R.PKEMP"));
    // Closes the fallback subquery and the COALESCE. alias carries the output name plus whatever
    // comma or space the caller's select list needs next.
    s.add(QStringLiteral(")) ") + alias);
}

// The four lookups come in the column order PayNotaFiscal to PayCodigoValidacaoNota (EpNotaFiscal
// onward for the earlier query). With keyFallback this adds four key slots.
void addPaymentInvoices(BoundSql& s, bool keyFallback)
{
    addInvoiceLookup(s, QStringLiteral("NOTA"), QStringLiteral(" AS NOTAFISCAL,"), keyFallback);
    addInvoiceLookup(s, QStringLiteral("SERIE"), QStringLiteral(" AS SERIENOTAFISCAL,"), keyFallback);
    addInvoiceLookup(s, QStringLiteral("DTLAN"), QStringLiteral(" AS DATANOTAFISCAL,"), keyFallback);
    addInvoiceLookup(s, QStringLiteral("CHAVE_NOTA"), QStringLiteral(" AS CODIGOVALIDACAONOTA,"), keyFallback);
}

// %1 is the alias of the annulled commitment, reached through D.PKEMPA; it supplies both
// EMPENHO_ANULACAO and NOTA_ANULACAO. Annulment rows are D rows with a negative amount, and SUM *
// -1 turns their total positive.
const QString kAnnulmentSelect = QStringLiteral(
    "SELECT %1.NEMPG AS EMPENHO_ANULACAO,%1.NEMPG AS NOTA_ANULACAO,SUM(D.VADEM) * -1 AS VALOR_ANULACAO,"
    "CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) AS MOTIVO_ANULACAO,D.DATAE AS DATA_ANULACAO "
    "FROM DESPES D INNER JOIN DESDIS A ON A.FICHA = D.FICHA INNER JOIN DESPES %1 ON %1.PKEMP = D.PKEMPA "
    "WHERE A.EXTRA = 'N' AND D.VADEM < 0 ");

// Must get the same letter as kAnnulmentSelect. Annulment rows of one commitment that share a date
// and the same first 50 characters of reason merge into one row with the summed value.
const QString kAnnulmentGroup =
    QStringLiteral("GROUP BY %1.NEMPG,D.DATAE,CAST(SUBSTRING(D.PRODU FROM 1 FOR 50) AS VARCHAR(50)) ");

} // namespace

BoundSql commitmentQuery(const RunContext& c)
{
    // The scope condition follows the first WHERE condition, so its values bind before the months
    // and the year: values are the scope values, month1, month2, year.
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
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
              "B.PROGRAMA||B.PROJATIV||B.ACAO AS CLASS_PROGRAMATICA FROM DESPES A INNER JOIN DESFOR D ON D.CODIF = "
              "A.CODIF INNER JOIN DESDIS B ON B.FICHA = A.FICHA LEFT JOIN cadlicitacao LIC ON LIC.NUMLIC = A.NUMLIC "
              "WHERE B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND A.VADEM > 0 "))
        .add(QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ? "), {p.year})
        .add(QStringLiteral("GROUP BY A.NEMPG,A.PKEMP, A.PROC,A.TPEM,B.PODER,B.ORGAO,B.FUNCAO,SUBFUNCAO,"
                            "B.PROGRAMA,B.PROJATIV,B.ACAO,LIC.LICITACAO,B.CATEGORIA,B.GRUPO,B.MODALIDADE,"
                            "B.ELEMENTO,B.FONCODIGO,D.CODTIP,D.INSMF,D.NOME,A.DATAE "));
    return s;
}

// LEFT JOINs keep commitments whose supplier or budget line is missing; the CASE flags then test
// the NULLs. Values are month1, month2, year, then the scope values twice, because the scope
// appears in both branches. A row without a budget line passes through B.FICHA IS NULL outside the
// scoped group, so no scope removes it. Example: amount 0 with no PKEMPA on a non-extra line in
// scope gives SEM_VALOR 1, the other flags 0.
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

// The inner joins to DESSUB and VIEWLIQ keep only payments whose instalment has a liquidation. Key
// slots come from the four invoice lookups and from R.PKEMP. Example with a one-value scope:
// values are key, key, key, key, scope, key, m1, m2, year, and keySlots is 0, 1, 2, 3, 5.
BoundSql paymentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql s;
    // R.ORDPG is selected first, so PayOrdpg is column 0 and the other columns sit one place after
    // their EarlierPayment counterparts.
    s.add(QStringLiteral("SELECT R.ORDPG, R.NEMPG AS EMPENHO,") + kOrderOrCheque
          + QStringLiteral("R.DTLAN AS DATAPAGAMENTO,"));
    addPaymentInvoices(s, true);
    s.add(QStringLiteral("SUM(R.VALOR) AS VALOR,D.INSMF AS DOCUMENTO,C.BANCO,C.AGENCIA,R.CONTA AS CONTA_CORRENTE "))
        .add(kPaymentJoins)
        .add(QStringLiteral("INNER JOIN DESSUB E ON E.PKEMP = R.PKEMP AND E.NUMSUB = R.NUMSUB "
                            "INNER JOIN VIEWLIQ F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMLIQ "))
        .add(QStringLiteral("WHERE B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .addKey(QStringLiteral("AND R.PKEMP = "))
        .add(QStringLiteral(" AND R.VALOR > 0 "))
        .add(QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? "), {p.year})
        .add(QStringLiteral("GROUP BY R.NEMPG,R.ORDPG,R.CHEQN,C.BALCO,R.DTLAN,D.INSMF,C.BANCO, C.AGENCIA, R.CONTA "));
    return s;
}

// The scope applies to A, the budget line of the annulment row D; the key matches Z, the annulled
// commitment. Values are scope, key, m1, m2, year. Both AN and DA annulments are counted here.
BoundSql annulmentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope(QStringLiteral("A"));
    const PeriodValues p = periodOf(c);
    BoundSql s;
    s.add(kAnnulmentSelect.arg(QLatin1Char('Z')) + QStringLiteral("AND D.TPEM in ('AN','DA') "))
        .add(scope.sql, scope.values)
        .addKey(QStringLiteral("AND Z.PKEMP = "))
        .add(QStringLiteral(" AND EXTRACT(MONTH FROM d.datae) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM d.datae) = ? "), {p.year})
        .add(kAnnulmentGroup.arg(QLatin1Char('Z')));
    return s;
}

// Three key slots: the one inside the number subquery, the invoice fallback, and A.PKEMPA. In text
// order the values are key, key, scope, m1, m2, year, key. A is the commitment of the negative
// payment row, and its PKEMPA points at the keyed commitment.
BoundSql paymentAnnulmentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql s;
    // The number is that of the commitment's payment the annulment reverses: the
    // commitment's payment row made by the annulment's own payment order (FIRST 1: an
    // order that paid several instalments of the commitment has several such rows).
    s.add(QStringLiteral("SELECT (SELECT FIRST 1 CASE WHEN SUBSTRING(X.BALCO FROM 1 FOR 4) = '3111'             "
                         "THEN EXTRACT(YEAR FROM Z.DTLAN)||'OB'||Z.ORDPG         "
                         "WHEN SUBSTRING(X.BALCO FROM 1 FOR 4) <> '3111'             THEN 'CH'||Z.CHEQN END "
                         "FROM RATEIO_PAGAMENTO Z INNER JOIN DESCON X ON X.CONTA = Z.CONTA "
                         "INNER JOIN DESPES W ON W.pkemp = Z.pkemp WHERE W.pkemp = "))
        .addKey(QString())
        .add(QStringLiteral(" AND Z.ORDPG = R.ORDPG) \"NUMEROOBCHEQUE\", "))
        .add(QStringLiteral("CAST(R.DTLAN AS DATE) AS DATAANULA,"));
    addInvoiceLookup(s, QStringLiteral("NOTA"), QStringLiteral("   AS notaanula, "), true, QStringLiteral("  "));
    s.add(QStringLiteral("  A.nempg AS NUMEROEMPENHO, SUM(R.VALOR) * -1 AS VALORANULA "))
        .add(kPaymentJoins)
        .add(QStringLiteral("WHERE B.EXTRA = 'N' "))
        .add(scope.sql, scope.values)
        .add(QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) "), {p.month1, p.month2})
        .add(QStringLiteral("AND EXTRACT(YEAR FROM R.DTLAN) = ? "), {p.year})
        .addKey(QStringLiteral("AND A.PKEMPA = "))
        .add(QStringLiteral(" AND R.VALOR < 0 "))
        .add(QStringLiteral("GROUP BY A.nempg, R.ORDPG, R.CHEQN, C.BALCO, R.DTLAN "));
    return s;
}

// Commitments dated in a month before the bimester's first month of the same year, paid within the
// bimester. Example: months 3 and 4 take commitments of January or February paid in March or
// April. There is no key slot, and the invoice fallback uses R.PKEMP, so R.PKEMP is grouped.
BoundSql earlierPaymentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql s;
    s.add(QStringLiteral("SELECT R.NEMPG AS EMPENHO,") + kOrderOrCheque + QStringLiteral("R.DTLAN AS DATAPAGAMENTO,"));
    addPaymentInvoices(s, false);
    s.add(QStringLiteral("SUM(R.VALOR) AS VALOR,D.INSMF AS DOCUMENTO,C.BANCO,C.AGENCIA,R.CONTA AS CONTA_CORRENTE "))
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
    return s;
}

// Here B is the annulled commitment (DESPES), not a budget line. Only AN annulments are taken,
// dated in the bimester, on commitments dated before its first month. Values are scope, m1, m2,
// year, m1, year.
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

// No key slot and no PKEMPA: A is the commitment of the negative payment row itself, dated before
// the bimester. The sum is not multiplied by -1 here, unlike in paymentAnnulmentQuery.
BoundSql earlierPaymentAnnulmentQuery(const RunContext& c)
{
    const ScopeCondition scope = c.scope();
    const PeriodValues p = periodOf(c);
    BoundSql s;
    // The invoice fallback looks at the annulled payment's own commitment (R.PKEMP),
    // which the grouping therefore includes.
    s.add(QStringLiteral("SELECT ") + kOrderOrCheque + QStringLiteral("R.DTLAN AS DATAANULA,"));
    addInvoiceLookup(s, QStringLiteral("NOTA"), QStringLiteral("   AS notaanula, "), false, QStringLiteral("  "));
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

} // namespace tcezq::reference::commitment
