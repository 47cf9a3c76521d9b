// The per-line reference writer (tests only).
#include "reference/PerLineRevenueWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "app/SqlText.h"
#include "generation/SubmissionFile.h"

#include <QHash>

namespace tcezq::reference {
namespace {

// Table name passed to every logProblem call on the revenue lines; the check for an empty source
// uses "RECEITA" instead.
const QString kTable = QStringLiteral("CLASSIFICAÇÃO DA RECEITA");

// Deduction revenues are kept either in group 95 (with their own budget lines) or in
// group 97. The first deduction line, in code order, tells which.
SqlText deductionGroupQuery()
{
    // Takes the first two characters of each deduction's reference code. The statement binds no
    // values, so statements() can list it exactly as it is sent.
    return {QStringLiteral("select distinct SUBSTRING(A.codre_ref FROM 1 FOR 2) AS \"REC\" from "
                           "recorc_deducoes a order by codre"),
            {}};
}

// Only the first row is read. An empty deduction table gives an empty string, which writeBody does
// not take as "95", so the file falls back to form 97.
QString deductionGroup(const QSqlDatabase& db)
{
    SqlQuery q(db, deductionGroupQuery().text);
    q.exec();
    return q.next() ? q.value(0).toString() : QString();
}

// Rewrites every occurrence of the text "B." as "Y.", so the scope condition written for the outer
// RECDIS alias B can be reused inside subqueries that name RECDIS as Y.
QString replaceAlias(QString sql)
{
    return sql.replace(QLatin1String("B."), QLatin1String("Y."));
}

// Form 97's deduction lines carry their forecast in the budget line itself (TOTOR).
// A line's forecast counts once per court code and source, however many postings the
// line has in the bimester: the budget lines summed are those with a posting in the
// bimester's months. Adds the select's start up to the updated forecast's changes.
void addForm97Budget(SqlText& s, const ScopeCondition& sc, const QString& scy, int m1, int m2)
{
    // The subquery is left open: the caller appends the scope in the Y alias and then the closing
    // parenthesis. This lets each copy carry the scope's placeholders right after its two month
    // placeholders.
    const QString budget = QStringLiteral(
        "(SELECT CAST(COALESCE(SUM(Y.TOTOR),0) AS NUMERIC(18,2)) FROM RECDIS Y WHERE Y.COD_TCE = B.COD_TCE "
        "AND Y.FONCODIGO IS NOT DISTINCT FROM B.FONCODIGO AND Y.CODRE LIKE '97%' "
        "AND EXISTS (SELECT 1 FROM RECEIT Z WHERE Z.FICHA = Y.FICHA AND EXTRACT(MONTH FROM Z.DTLAN) IN (?,?)) ");
    // Binding order follows the placeholders in the text: the two months of the EXISTS clause
    // first, then the scope's values for scy.
    const QVariantList values = QVariantList{m1, m2} + sc.values;
    // Closes the first branch, which holds the ordinary lines outside group 97 grouped by court
    // code and source. The budget is then added twice: once as the initial forecast, and once as
    // the first term of the updated forecast, which the caller completes with the changes and
    // names ORCADA_ATUAL.
    s.add(QStringLiteral("AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> '97' GROUP BY C.COD_TCE, B.foncodigo UNION ALL "
                         "SELECT CAST(B.COD_TCE AS VARCHAR(18))  AS RECEITA, B.foncodigo, "))
        .add(budget, values)
        .add(scy + QStringLiteral(") AS PREV_INICIAL, "))
        .add(budget, values)
        .add(scy + QStringLiteral(") + "));
}

// Builds one statement of two UNION ALL branches. Both branches yield the same six columns: code,
// source, initial forecast, updated forecast, bimester and year. writeBody reads them by position
// 0 to 5, so any new column must be placed identically in both branches.
SqlText revenueQuery(const RunContext& c, bool form95)
{
    const ScopeCondition sc = c.scope();
    const QString scy = replaceAlias(sc.sql);
    // Bound to RECEITA_NIVEL (?,?), which is the first placeholder pair of the statement.
    const QVariantList period{c.period.firstDay, c.period.lastDay};
    // QString::toInt gives 0 for text that is not a number, in which case the month filters IN
    // (?,?) match no posting.
    const int m1 = c.period.firstMonth.toInt();
    const int m2 = c.period.secondMonth.toInt();
    SqlText s;
    s.add(QStringLiteral("SELECT CAST(C.COD_TCE AS VARCHAR(18)) AS RECEITA, B.foncodigo, CAST(SUM(A.ORCADA_INICIAL) AS "
                         "NUMERIC(18,2)) AS PREV_INICIAL, CAST(SUM(A.ORCADA_ATUAL) AS NUMERIC(18,2)) AS PREV_ATUAL, "
                         "CAST(SUM(A.MES) AS NUMERIC(18,2)) AS REALIZ_BIM, CAST(SUM(A.ATUAL) AS NUMERIC(18,2)) AS "
                         "REALIZ_EXERC FROM RECEITA_NIVEL (?,?) A "),
          period)
        .add(QStringLiteral("INNER JOIN RECDIS B ON B.FICHA = A.FICHA INNER JOIN RECTAB C ON C.CODRE = B.CODRE "
                            "WHERE (B.EXTRA = 'N') "))
        .add(sc.sql, sc.values);
    if (!form95) {
        addForm97Budget(s, sc, scy, m1, m2);
        // Updated forecast of a 97 line: its budget plus the changes in RECALP posted up to the
        // bimester's second month. For example, with m2 = 4 the changes of months 1 to 4 are
        // added.
        s.add(QStringLiteral("(SELECT COALESCE(SUM(Z.VALOR),0) FROM RECALP Z "
                             " INNER JOIN RECDIS Y ON Y.FICHA= Z.FICHA "
                             " WHERE Y.COD_TCE = B.COD_TCE AND Y.FONCODIGO = B.FONCODIGO "
                             " AND EXTRACT(MONTH FROM Z.DTLAN) <= ?) AS ORCADA_ATUAL, "),
              {m2})
            .add(QStringLiteral(" CAST(SUM(A.VAREC) AS NUMERIC(18,2)) AS REALIZA_BIM, "
                                "(SELECT CAST(SUM(Z.VAREC) AS NUMERIC(18,2)) FROM RECEIT Z "
                                "INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA WHERE Z.DTLAN <= ? "),
                 {c.period.lastDay})
            .add(scy, sc.values)
            .add(QStringLiteral("AND Y.cod_tce = B.COD_TCE) AS REALIZ_EXERC FROM RECEIT A "
                                "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
                                "WHERE B.CODRE LIKE '97%' AND EXTRACT(MONTH FROM A.DTLAN) IN (?,?) "),
                 {m1, m2})
            .add(sc.sql, sc.values)
            .add(QStringLiteral("AND B.cod_tce IS NOT NULL GROUP BY B.COD_TCE, B.foncodigo "));
    } else {
        // The deduction's budget is counted once per deduction revenue, not once per
        // posting of the bimester as a plain SUM over the joined postings would.
        const QString budget = QStringLiteral(
            "(SELECT CAST(SUM(W.VALOR) AS NUMERIC(18,2)) FROM RECORC_DEDUCOES W WHERE W.COD_TCE = C.COD_TCE "
            "AND W.CODRE IN (SELECT Y.CODRE FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.fichadeduz "
            "WHERE EXTRACT(MONTH FROM Z.DTLAN) IN (?,?) AND Y.FONCODIGO IS NOT DISTINCT FROM B.FONCODIGO ");
        // Same binding order as in form 97: the months of the inner IN subquery first, then the
        // scope's values.
        const QVariantList budgetValues = QVariantList{m1, m2} + sc.values;
        // The doubled closing parentheses end both the IN subquery and the budget select. Both
        // forecasts use the same subquery, so for form 95 the initial and updated forecasts of a
        // deduction line are always equal.
        s.add(QStringLiteral("AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> '95' GROUP BY C.COD_TCE, B.foncodigo UNION ALL "
                             "SELECT CAST(C.COD_TCE AS VARCHAR(18))  AS RECEITA, B.foncodigo, "))
            .add(budget, budgetValues)
            .add(scy + QStringLiteral(")) AS PREV_INICIAL, "))
            .add(budget, budgetValues)
            .add(scy + QStringLiteral(")) AS ORCADA_ATUAL, "))
            .add(QStringLiteral("CAST(SUM(A.VAREC) AS NUMERIC(18,2)) AS REALIZA_BIM, "
                             "(SELECT CAST(SUM(Z.VAREC) AS NUMERIC(18,2)) FROM RECEIT Z "
                             "INNER JOIN RECDIS Y ON Y.FICHA = Z.fichadeduz "
                             "LEFT JOIN RECORC_DEDUCOES W ON W.codre = Y.codre WHERE Z.DTLAN <= ? "),
              {c.period.lastDay})
            .add(scy, sc.values)
            .add(QStringLiteral("AND W.cod_tce = C.COD_TCE) AS REALIZ_EXERC FROM RECEIT A "
                                "INNER JOIN RECDIS B ON B.FICHA = A.fichadeduz "
                                "LEFT JOIN RECORC_DEDUCOES C ON C.codre = B.codre "
                                "WHERE EXTRACT(MONTH FROM A.DTLAN) IN (?,?) "),
                 {m1, m2})
            .add(sc.sql, sc.values)
            .add(QStringLiteral("GROUP BY C.COD_TCE, B.foncodigo "));
    }
    return s;
}

// Lists the sources used by the same two branches as revenueQuery, each with its description.
// DISTINCT works within each branch, and UNION ALL keeps duplicates between branches, so a source
// used by both branches appears twice.
SqlText sourceQuery(const RunContext& c, bool form95)
{
    const ScopeCondition sc = c.scope();
    const QVariantList period{c.period.firstDay, c.period.lastDay};
    const QVariantList months{c.period.firstMonth.toInt(), c.period.secondMonth.toInt()};
    const QString description =
        QStringLiteral("(SELECT Z.foncodigodesc FROM FONCODIGO Z WHERE Z.foncodigo = B.foncodigo) AS FONCODIGODESCR ");
    SqlText s;
    s.add(QStringLiteral("SELECT distinct B.foncodigo AS FONTERECURSO, ") + description
              + QStringLiteral("  FROM RECEITA_NIVEL (?,?) A "),
          period)
        .add(QStringLiteral("  INNER JOIN RECDIS B ON B.FICHA = A.FICHA   INNER JOIN RECTAB C ON C.CODRE = B.CODRE "
                            "  WHERE (B.EXTRA = 'N') "))
        .add(sc.sql, sc.values);
    if (!form95) {
        s.add(QStringLiteral("  AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> 97   UNION ALL   SELECT distinct B.foncodigo "
                             "AS FONTERECURSO,   ")
              + description
              + QStringLiteral("  FROM RECEIT A   INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
                               "  WHERE B.CODRE LIKE '97%' AND EXTRACT(MONTH FROM A.DTLAN) IN (?,?) "),
              months);
    } else {
        s.add(QStringLiteral("  AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> 95   UNION ALL   SELECT distinct B.foncodigo "
                             "AS FONTERECURSO,   ")
              + description
              + QStringLiteral("  FROM RECEIT A   INNER JOIN RECDIS B ON B.FICHA = A.fichadeduz "
                               "  LEFT JOIN RECORC_DEDUCOES C ON C.codre = B.codre "
                               "WHERE EXTRACT(MONTH FROM A.DTLAN) IN (?,?) "),
              months);
    }
    // Applies the scope to the second branch; the first branch already received it before the
    // group filter.
    s.add(sc.sql, sc.values);
    return s;
}

} // namespace

// Order of work: pick the form, index the court table, run the revenue statement so its row count
// can size the progress, write one record 1 per source, then one record 2 per revenue row.
void PerLineRevenueWriter::writeBody(RunContext& c)
{
    SubmissionFile& f = *c.file;
    Progress& p = *c.progress;

    // Only an exact "95" selects form 95; anything else, including no deduction at all, uses form
    // 97.
    const bool form95 = deductionGroup(c.db) == QLatin1String("95");

    // The court revenue table, by code.
    QHash<QString, QString> movByCode;
    // Without a court table the map stays empty, so every revenue line logs problem 7.
    if (c.courtRevenue) {
        const int code = c.courtRevenue->column(QStringLiteral("CODRE"));
        const int mov = c.courtRevenue->column(QStringLiteral("MOV"));
        for (int r = 0; r < c.courtRevenue->rowCount(); ++r) {
            const QString k = c.courtRevenue->value(r, code).toString();
            // When a code appears more than once, the first row's MOV is kept and later rows are
            // ignored.
            if (!movByCode.contains(k))
                movByCode.insert(k, c.courtRevenue->value(r, mov).toString());
        }
    }

    const SqlText rq = revenueQuery(c, form95);
    SqlQuery revenue(c.db, rq.text);
    revenue.exec(rq.values);
    // One step before the lines, one per revenue row and one at the end. For 10 rows the range is
    // 12; done runs from 1 through 11 in the loop and reaches 12 after it.
    p.setFileRange(revenue.size() + 2);
    p.setFileValue(1);

    const SqlText sq = sourceQuery(c, form95);
    SqlQuery sources(c.db, sq.text);
    sources.exec(sq.values);
    // Record 1 is "1", the source in 3 columns, the name in 255, 11 blanks and the sequence. These
    // lines move no progress value; they only pump.
    while (sources.next()) {
        LineFields l(f, QStringLiteral("1"));
        f.writeLine(fieldsInOrder({QStringLiteral("1"),
                   l.text(sources.value(0).toString(), QStringLiteral("FONTE DE RECURSO"), 3),
                   l.text(sources.value(1).toString(), QStringLiteral("NOME DA FONTE"), 255),
                   spaces(11),
                   f.seqField()}));
        p.pump();
    }

    int done = 1;
    while (revenue.next()) {
        const QString r = revenue.value(0).toString();
        const QString fonte = revenue.value(1).toString();
        const Money prevInicial = Money::fromVariant(revenue.value(2));
        const Money prevAtual = Money::fromVariant(revenue.value(3));
        const Money realizBim = Money::fromVariant(revenue.value(4));
        const Money realizExerc = Money::fromVariant(revenue.value(5));
        // Read before writeLine, so every problem logged below carries the value seq() has while
        // this row's line is not yet written.
        const qint64 seq = f.seq();

        if (r.trimmed().isEmpty())
            f.logProblem(1, seq, kTable, QStringLiteral("RECEITA TCE"), 1);
        // Problem 5 is a known code whose MOV is "0"; problem 7 is a code missing from the court
        // table. The two cannot both apply.
        const auto found = movByCode.constFind(r);
        if (found != movByCode.constEnd() && found.value() == QLatin1String("0"))
            f.logProblem(1, seq, kTable, QStringLiteral("CODIGO DA RECEITA TCE: ") + r, 5);
        if (found == movByCode.constEnd())
            f.logProblem(1, seq, kTable, QStringLiteral("CODIGO DA RECEITA: ") + r, 7);
        // Codes that do not begin with 9 must not have a year total below the bimester's; codes
        // that do begin with 9 are checked the opposite way. For example, code 95… with a bimester
        // of 50.00 and a year of 100.00 logs problem 6.
        if (!r.startsWith(QLatin1Char('9')) && realizExerc < realizBim)
            f.logProblem(1, seq, kTable, QStringLiteral("CODIGO DA RECEITA TCE: ") + r, 6);
        if (r.startsWith(QLatin1Char('9')) && realizBim < realizExerc)
            f.logProblem(1, seq, kTable, QStringLiteral("CODIGO DA RECEITA TCE: ") + r, 6);
        if (fonte.trimmed().isEmpty())
            f.logProblem(1, seq, QStringLiteral("RECEITA"), QStringLiteral("FONTE DE RECURSO DA RECEITA: ") + r, 1);

        LineFields l(f, QStringLiteral("2"));
        // The record type is written as "2 " with a space. Then come the code in 9 columns, four
        // amounts of 14, the source in 3, 80 blanks and the sequence.
        f.writeLine(fieldsInOrder({QStringLiteral("2 "),
                   l.text(r, QStringLiteral("RECEITA TCE"), 9),
                   l.money(prevInicial, QStringLiteral("PREVISAO INICIAL"), 14),
                   l.money(prevAtual, QStringLiteral("PREVISAO ATUALIZADA"), 14),
                   l.money(realizBim, QStringLiteral("REALIZADA NO BIMESTRE"), 14),
                   l.money(realizExerc, QStringLiteral("REALIZADA NO EXERCICIO"), 14),
                   l.text(fonte, QStringLiteral("FONTE DE RECURSO"), 3),
                   spaces(80),
                   f.seqField()}));
        p.setFileValue(++done);
        p.pump();
    }

    // Final step, which brings the value to the range set above.
    p.setFileValue(++done);
}

// Lists both forms' statements, whatever the database holds, built with this context's period and
// scope.
QList<NamedSql> PerLineRevenueWriter::statements(const RunContext& c)
{
    return {
        {QStringLiteral("REC deduction group"), deductionGroupQuery()},
        {QStringLiteral("REC revenue, form 97"), revenueQuery(c, false)},
        {QStringLiteral("REC revenue, form 95"), revenueQuery(c, true)},
        {QStringLiteral("REC sources, form 97"), sourceQuery(c, false)},
        {QStringLiteral("REC sources, form 95"), sourceQuery(c, true)},
    };
}

} // namespace tcezq::reference
