#include "generation/writers/DeductionLineAmounts.h"

#include "generation/RunContext.h"
#include "generation/SqlQuery.h"

namespace tcezq {
namespace {

// The text a grouping column compares as: without its trailing blanks. A NULL has
// none (the null QString).
QString comparedText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    QString s = value.toString();
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s.isNull() ? QStringLiteral("") : s;
}

const QChar kSeparator(0x1f);
const QString kNullSource = QStringLiteral("\x1e");

// The key of a code and a source; empty when the pair can match no row.
QString pairKey(const QVariant& code, const QVariant& source, bool nullSourceMatches)
{
    const QString c = comparedText(code);
    if (c.isNull())
        return QString();
    const QString s = comparedText(source);
    if (s.isNull())
        return nullSourceMatches ? c + kSeparator + kNullSource : QString();
    return c + kSeparator + s;
}

// The grouped queries start from the few rows that can match (the deductions, the
// lines with a court code) and reach the postings through their indexes. Where the
// engine could instead start from every posting of the year, a LEFT JOIN fixes the
// order; the conditions on the joined table then leave out the rows it adds without
// a match, so the sums are those of the plain join.

// Form 95. The forecast of a code and source: the budgeted deductions (RECORC_DEDUCOES)
// of the code whose deduction budget line, with that source, had a posting in the
// bimester; each deduction once, however many postings and lines name it.
SqlText forecast95(const RunContext& c)
{
    const ScopeCondition scy = c.scope(QStringLiteral("Y"));
    SqlText s;
    s.add(QStringLiteral("SELECT W.COD_TCE, F.FONCODIGO, CAST(SUM(W.VALOR) AS NUMERIC(18,2)) FROM RECORC_DEDUCOES W "
                         "INNER JOIN (SELECT DISTINCT Y.CODRE, Y.FONCODIGO FROM RECDIS Y WHERE EXISTS (SELECT 1 FROM "
                         "RECEIT Z WHERE Z.FICHADEDUZ = Y.FICHA AND EXTRACT(MONTH FROM Z.DTLAN) IN (?,?)) "),
          {c.period.firstMonth.toInt(), c.period.secondMonth.toInt()})
        .add(scy.sql, scy.values)
        .add(QStringLiteral(") F ON F.CODRE = W.CODRE GROUP BY W.COD_TCE, F.FONCODIGO"));
    return s;
}

// Form 95. The year's deductions of a code: every deduction posting up to the
// bimester's last day whose deduction budget line belongs to the code.
SqlText revenue95(const RunContext& c)
{
    const ScopeCondition scy = c.scope(QStringLiteral("Y"));
    SqlText s;
    s.add(QStringLiteral("SELECT W.COD_TCE, CAST(SUM(Z.VAREC) AS NUMERIC(18,2)) FROM RECORC_DEDUCOES W "
                         "LEFT JOIN RECDIS Y ON Y.CODRE = W.CODRE LEFT JOIN RECEIT Z ON Z.FICHADEDUZ = Y.FICHA "
                         "WHERE Z.DTLAN <= ? "),
          {c.period.lastDay})
        .add(scy.sql, scy.values)
        .add(QStringLiteral("GROUP BY W.COD_TCE"));
    return s;
}

// Form 97. The forecast of a code and source: the forecasts (TOTOR) of the group-97
// lines of that code and source with a posting in the bimester, each line once.
SqlText forecast97(const RunContext& c)
{
    const ScopeCondition scy = c.scope(QStringLiteral("Y"));
    SqlText s;
    s.add(QStringLiteral("SELECT Y.COD_TCE, Y.FONCODIGO, CAST(COALESCE(SUM(Y.TOTOR),0) AS NUMERIC(18,2)) FROM RECDIS Y "
                         "WHERE Y.CODRE LIKE '97%' AND EXISTS (SELECT 1 FROM RECEIT Z WHERE Z.FICHA = Y.FICHA AND "
                         "EXTRACT(MONTH FROM Z.DTLAN) IN (?,?)) "),
          {c.period.firstMonth.toInt(), c.period.secondMonth.toInt()})
        .add(scy.sql, scy.values)
        .add(QStringLiteral("GROUP BY Y.COD_TCE, Y.FONCODIGO"));
    return s;
}

// Form 97. The forecast changes (RECALP) up to the bimester's second month of every
// line of a code and source, whatever the scope.
SqlText changes97(const RunContext& c)
{
    return {QStringLiteral("SELECT Y.COD_TCE, Y.FONCODIGO, COALESCE(SUM(Z.VALOR),0) FROM RECDIS Y "
                           "LEFT JOIN RECALP Z ON Z.FICHA = Y.FICHA WHERE Y.COD_TCE IS NOT NULL AND "
                           "Y.FONCODIGO IS NOT NULL AND EXTRACT(MONTH FROM Z.DTLAN) <= ? "
                           "GROUP BY Y.COD_TCE, Y.FONCODIGO"),
            {c.period.secondMonth.toInt()}};
}

// Form 97. The year's revenue of a code: the postings up to the bimester's last day of
// every line of that code.
SqlText revenue97(const RunContext& c)
{
    const ScopeCondition scy = c.scope(QStringLiteral("Y"));
    SqlText s;
    s.add(QStringLiteral("SELECT Y.COD_TCE, CAST(SUM(Z.VAREC) AS NUMERIC(18,2)) FROM RECDIS Y "
                         "LEFT JOIN RECEIT Z ON Z.FICHA = Y.FICHA WHERE Y.COD_TCE IS NOT NULL AND Z.DTLAN <= ? "),
          {c.period.lastDay})
        .add(scy.sql, scy.values)
        .add(QStringLiteral("GROUP BY Y.COD_TCE"));
    return s;
}

// Reads a grouped query whose last column is the amount into amounts by key. Groups
// that compare equal (a code with and without a trailing blank) add up.
void readGroups(const RunContext& c, const SqlText& sql, bool bySource, bool nullSourceMatches,
                QHash<QString, Money>& amounts)
{
    SqlQuery q(c.db, sql.text);
    q.exec(sql.values);
    while (q.next()) {
        const QString key = bySource ? pairKey(q.value(0), q.value(1), nullSourceMatches)
                                     : comparedText(q.value(0));
        if (key.isNull())
            continue;
        amounts[key] += Money::fromVariant(q.value(bySource ? 2 : 1));
    }
}

} // namespace

DeductionLineAmounts::DeductionLineAmounts(const RunContext& c, bool form95) : form95_(form95)
{
    if (form95) {
        readGroups(c, forecast95(c), true, true, forecast_);
        readGroups(c, revenue95(c), false, false, revenue_);
    } else {
        readGroups(c, forecast97(c), true, true, forecast_);
        readGroups(c, changes97(c), true, false, changes_);
        readGroups(c, revenue97(c), false, false, revenue_);
    }
}

DeductionLineAmounts::Line DeductionLineAmounts::of(const QVariant& code, const QVariant& source) const
{
    Line line;
    const QString forecastKey = pairKey(code, source, true);
    if (!forecastKey.isNull())
        line.forecast = forecast_.value(forecastKey);
    line.updatedForecast = line.forecast;
    if (!form95_) {
        const QString changeKey = pairKey(code, source, false);
        if (!changeKey.isNull())
            line.updatedForecast += changes_.value(changeKey);
    }
    const QString codeKey = comparedText(code);
    if (!codeKey.isNull())
        line.yearRevenue = revenue_.value(codeKey);
    return line;
}

QList<NamedSql> DeductionLineAmounts::statements(const RunContext& c, bool form95)
{
    if (form95)
        return {{QStringLiteral("REC deduction forecasts, form 95"), forecast95(c)},
                {QStringLiteral("REC deduction revenue, form 95"), revenue95(c)}};
    return {{QStringLiteral("REC deduction forecasts, form 97"), forecast97(c)},
            {QStringLiteral("REC forecast changes, form 97"), changes97(c)},
            {QStringLiteral("REC deduction revenue, form 97"), revenue97(c)}};
}

} // namespace tcezq
