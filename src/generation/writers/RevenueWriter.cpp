// Writer TXTRECBBAAS.
#include "generation/writers/RevenueWriter.h"

#include "app/Progress.h"
#include "generation/FieldRoutines.h"
#include "generation/LineFields.h"
#include "generation/Money.h"
#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "app/SqlText.h"
#include "generation/SubmissionFile.h"
#include "generation/writers/DeductionLineAmounts.h"

#include <QHash>

namespace tcezq {
namespace {

// Writes the revenue body from queries whose form depends on the deduction group: a type 1 line
// per resource source, then a type 2 line per revenue row and per deduction row. The deduction
// group is read first and chooses between the two forms of every query. The revenue and deduction
// queries run before any line is written, so their row counts can size the progress range.
// Deduction rows take their forecasts and year revenue from a DeductionLineAmounts built once.
// Each type 2 line is checked against a code-to-MOV map built from the court revenue table, and
// any problem is logged with a code while the line is still written.
const QString kTable = QStringLiteral("CLASSIFICAÇÃO DA RECEITA");

// Deduction revenues are kept either in group 95 (with their own budget lines) or in
// group 97. The first deduction line, in code order, tells which.
SqlText deductionGroupQuery()
{
    return {QStringLiteral("select distinct SUBSTRING(A.codre_ref FROM 1 FOR 2) AS \"REC\" from "
                           "recorc_deducoes a order by codre"),
            {}};
}

QString deductionGroup(const QSqlDatabase& db)
{
    SqlQuery q(db, deductionGroupQuery().text);
    q.exec();
    // With no deduction rows the result is empty, and writeBody then uses the group 97 form.
    return q.next() ? q.value(0).toString() : QString();
}

// The revenue lines: one per court code and source of the budget lines outside the
// deduction group, with their forecasts and revenue from the revenue lines' amounts
// for the period.
SqlText revenueQuery(const RunContext& c, bool form95)
{
    // The scope values are added after the period days, matching the order of the placeholders.
    const ScopeCondition sc = c.scope();
    SqlText s;
    // The two period days fill RECEITA_NIVEL's two parameters, and every sum is cast to two
    // decimal places.
    s.add(QStringLiteral("SELECT CAST(C.COD_TCE AS VARCHAR(18)) AS RECEITA, B.foncodigo, CAST(SUM(A.ORCADA_INICIAL) AS "
                         "NUMERIC(18,2)) AS PREV_INICIAL, CAST(SUM(A.ORCADA_ATUAL) AS NUMERIC(18,2)) AS PREV_ATUAL, "
                         "CAST(SUM(A.MES) AS NUMERIC(18,2)) AS REALIZ_BIM, CAST(SUM(A.ATUAL) AS NUMERIC(18,2)) AS "
                         "REALIZ_EXERC FROM RECEITA_NIVEL (?,?) A "),
          {c.period.firstDay, c.period.lastDay})
        .add(QStringLiteral("INNER JOIN RECDIS B ON B.FICHA = A.FICHA INNER JOIN RECTAB C ON C.CODRE = B.CODRE "
                            "WHERE (B.EXTRA = 'N') "))
        .add(sc.sql, sc.values)
        .add(form95 ? QStringLiteral("AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> '95' GROUP BY C.COD_TCE, B.foncodigo")
                    : QStringLiteral("AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> '97' GROUP BY C.COD_TCE, B.foncodigo"));
    return s;
}

// The deduction lines: one per court code and source with deduction postings in the
// bimester's months, and their sum. Group 97 takes the court code of the deduction
// budget line itself (lines without one are left out), group 95 that of the deduction
// the line belongs to. Their forecasts and the year's amount come from
// DeductionLineAmounts.
SqlText deductionQuery(const RunContext& c, bool form95)
{
    const ScopeCondition sc = c.scope();
    // The bimester's two months as integers, for the IN (?,?) test on the posting date.
    const QVariantList months{c.period.firstMonth.toInt(), c.period.secondMonth.toInt()};
    SqlText s;
    // Group 97: postings are joined to their own budget line and grouped by that line's court
    // code.
    if (!form95) {
        s.add(QStringLiteral("SELECT CAST(B.COD_TCE AS VARCHAR(18)) AS RECEITA, B.foncodigo, "
                             "CAST(SUM(A.VAREC) AS NUMERIC(18,2)) AS REALIZA_BIM FROM RECEIT A "
                             "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
                             "WHERE B.CODRE LIKE '97%' AND EXTRACT(MONTH FROM A.DTLAN) IN (?,?) "),
              months)
            .add(sc.sql, sc.values)
            .add(QStringLiteral("AND B.cod_tce IS NOT NULL GROUP BY B.COD_TCE, B.foncodigo "));
    } else {
        // Group 95: postings are joined through fichadeduz, and the court code comes from
        // RECORC_DEDUCOES by a left join. A line with no match therefore has a null code, which
        // writeRevenueLine logs as a blank RECEITA TCE.
        s.add(QStringLiteral("SELECT CAST(C.COD_TCE AS VARCHAR(18)) AS RECEITA, B.foncodigo, "
                             "CAST(SUM(A.VAREC) AS NUMERIC(18,2)) AS REALIZA_BIM FROM RECEIT A "
                             "INNER JOIN RECDIS B ON B.FICHA = A.fichadeduz "
                             "LEFT JOIN RECORC_DEDUCOES C ON C.codre = B.codre "
                             "WHERE EXTRACT(MONTH FROM A.DTLAN) IN (?,?) "),
              months)
            .add(sc.sql, sc.values)
            .add(QStringLiteral("GROUP BY C.COD_TCE, B.foncodigo "));
    }
    return s;
}

// The sources for the type 1 lines: those of the budget lines outside the deduction group, joined
// with those that have deduction postings in the bimester's months, each with its description.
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
    // The scope also applies to the second select, so its values are bound after the months.
    s.add(sc.sql, sc.values);
    return s;
}

} // namespace

void RevenueWriter::writeBody(RunContext& c)
{
    SubmissionFile& f = *c.file;
    Progress& p = *c.progress;

    // Only a first code of exactly "95" selects that form; any other code, or none, selects the
    // group 97 form.
    const bool form95 = deductionGroup(c.db) == QLatin1String("95");

    // The court revenue table, by code.
    QHash<QString, QString> movByCode;
    // Without a court revenue table the map stays empty, and every type 2 line is then logged with
    // code 7.
    if (c.courtRevenue) {
        const int code = c.courtRevenue->column(QStringLiteral("CODRE"));
        const int mov = c.courtRevenue->column(QStringLiteral("MOV"));
        for (int r = 0; r < c.courtRevenue->rowCount(); ++r) {
            const QString k = c.courtRevenue->value(r, code).toString();
            // The first row for a code wins; later rows with the same code are ignored.
            if (!movByCode.contains(k))
                movByCode.insert(k, c.courtRevenue->value(r, mov).toString());
        }
    }

    const SqlText rq = revenueQuery(c, form95);
    SqlQuery revenue(c.db, rq.text);
    revenue.exec(rq.values);
    const SqlText dq = deductionQuery(c, form95);
    SqlQuery deductions(c.db, dq.text);
    deductions.exec(dq.values);
    const DeductionLineAmounts amounts(c, form95);
    // One step per revenue and deduction row, plus the start and the end; source lines add no
    // step.
    p.setFileRange(revenue.size() + deductions.size() + 2);
    p.setFileValue(1);

    const SqlText sq = sourceQuery(c, form95);
    SqlQuery sources(c.db, sq.text);
    sources.exec(sq.values);
    while (sources.next()) {
        LineFields l(f, QStringLiteral("1"));
        // Source code 3 characters, name 255, 11 blanks, then the sequence field.
        f.writeLine(fieldsInOrder({QStringLiteral("1"),
                   l.text(sources.value(0).toString(), QStringLiteral("FONTE DE RECURSO"), 3),
                   l.text(sources.value(1).toString(), QStringLiteral("NOME DA FONTE"), 255),
                   spaces(11),
                   f.seqField()}));
        p.pump();
    }

    // Matches the value set above; the lambda advances it once per type 2 line.
    int done = 1;
    const auto writeRevenueLine = [&](const QString& r, const QString& fonte, Money prevInicial, Money prevAtual,
                                      Money realizBim, Money realizExerc) {
        // Read before the line is written and used for each problem logged for it.
        const qint64 seq = f.seq();

        if (r.trimmed().isEmpty())
            f.logProblem(1, seq, kTable, QStringLiteral("RECEITA TCE"), 1);
        // Looked up by the exact code, without trimming.
        const auto found = movByCode.constFind(r);
        // A code present with MOV "0" is logged with code 5; a code that is absent is logged with
        // code 7.
        if (found != movByCode.constEnd() && found.value() == QLatin1String("0"))
            f.logProblem(1, seq, kTable, QStringLiteral("CODIGO DA RECEITA TCE: ") + r, 5);
        if (found == movByCode.constEnd())
            f.logProblem(1, seq, kTable, QStringLiteral("CODIGO DA RECEITA: ") + r, 7);
        // Codes not starting with '9' must not have less in the year than in the bimester, and
        // codes starting with '9' must not have less in the bimester than in the year. For a '9'
        // code, bimester -100 and year -150 pass, while bimester -100 and year -80 is logged with
        // code 6.
        if (!r.startsWith(QLatin1Char('9')) && realizExerc < realizBim)
            f.logProblem(1, seq, kTable, QStringLiteral("CODIGO DA RECEITA TCE: ") + r, 6);
        if (r.startsWith(QLatin1Char('9')) && realizBim < realizExerc)
            f.logProblem(1, seq, kTable, QStringLiteral("CODIGO DA RECEITA TCE: ") + r, 6);
        // A blank source is logged against RECEITA, naming the revenue code.
        if (fonte.trimmed().isEmpty())
            f.logProblem(1, seq, QStringLiteral("RECEITA"), QStringLiteral("FONTE DE RECURSO DA RECEITA: ") + r, 1);

        LineFields l(f, QStringLiteral("2"));
        // "2 " holds the type and one blank; then come the code 9, four amounts of 14, the source
        // 3, 80 blanks and the sequence field.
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
    };

    // Columns follow the select order of revenueQuery: code, source, initial forecast, updated
    // forecast, bimester revenue and year revenue.
    while (revenue.next())
        writeRevenueLine(revenue.value(0).toString(), revenue.value(1).toString(),
                         Money::fromVariant(revenue.value(2)), Money::fromVariant(revenue.value(3)),
                         Money::fromVariant(revenue.value(4)), Money::fromVariant(revenue.value(5)));
    while (deductions.next()) {
        // Looked up by the row's code and source as read, before any conversion to text.
        const DeductionLineAmounts::Line a = amounts.of(deductions.value(0), deductions.value(1));
        // Only the bimester amount comes from the deduction query itself.
        writeRevenueLine(deductions.value(0).toString(), deductions.value(1).toString(), a.forecast,
                         a.updatedForecast, Money::fromVariant(deductions.value(2)), a.yearRevenue);
    }

    // The final step, after the last deduction line.
    p.setFileValue(++done);
}

QList<NamedSql> RevenueWriter::statements(const RunContext& c)
{
    // Both forms of each query are listed, whichever one the deduction group selects, followed by
    // DeductionLineAmounts' statements for both forms.
    return QList<NamedSql>{
        {QStringLiteral("REC deduction group"), deductionGroupQuery()},
        {QStringLiteral("REC revenue, form 97"), revenueQuery(c, false)},
        {QStringLiteral("REC deduction lines, form 97"), deductionQuery(c, false)},
        {QStringLiteral("REC revenue, form 95"), revenueQuery(c, true)},
        {QStringLiteral("REC deduction lines, form 95"), deductionQuery(c, true)},
        {QStringLiteral("REC sources, form 97"), sourceQuery(c, false)},
        {QStringLiteral("REC sources, form 95"), sourceQuery(c, true)},
    } + DeductionLineAmounts::statements(c, false) + DeductionLineAmounts::statements(c, true);
}

} // namespace tcezq
