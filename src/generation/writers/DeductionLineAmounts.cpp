#include "generation/writers/DeductionLineAmounts.h"

#include "generation/RunContext.h"
#include "app/SqlQuery.h"

#include <QStringList>

namespace tcezq {
namespace {

// A source whose match is "IS NOT DISTINCT FROM" is grouped under two key parts:
// whether it is NULL, and its text (empty for NULL), so that NULL finds NULL.
const QString kSourceKey = QStringLiteral("CASE WHEN %1 IS NULL THEN 'N' ELSE 'S' END, COALESCE(%1, '')");

QStringList sourceKey(const QVariant& source)
{
    return source.isNull() ? QStringList{QStringLiteral("N"), QStringLiteral("")}
                           : QStringList{QStringLiteral("S"), source.toString()};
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
    s.add(QStringLiteral("SELECT W.COD_TCE, ") + kSourceKey.arg(QStringLiteral("F.FONCODIGO"))
              + QStringLiteral(", CAST(SUM(W.VALOR) AS NUMERIC(18,2)) FROM RECORC_DEDUCOES W "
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
    s.add(QStringLiteral("SELECT Y.COD_TCE, ") + kSourceKey.arg(QStringLiteral("Y.FONCODIGO"))
              + QStringLiteral(", CAST(COALESCE(SUM(Y.TOTOR),0) AS NUMERIC(18,2)) FROM RECDIS Y "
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

void readGroups(const RunContext& c, const SqlText& sql, int keyColumns, GroupedAmounts& amounts)
{
    SqlQuery q(c.db, sql.text);
    q.exec(sql.values);
    amounts.read(q, keyColumns, 1);
}

// The amount of the group a key matches; zero when none does.
Money amountOf(const GroupedAmounts& amounts, const QStringList& key)
{
    const QList<Money>* found = amounts.find(key);
    return found ? found->first() : Money();
}

} // namespace

DeductionLineAmounts::DeductionLineAmounts(const RunContext& c, bool form95) : form95_(form95)
{
    if (form95) {
        readGroups(c, forecast95(c), 3, forecast_);
        readGroups(c, revenue95(c), 1, revenue_);
    } else {
        readGroups(c, forecast97(c), 3, forecast_);
        readGroups(c, changes97(c), 2, changes_);
        readGroups(c, revenue97(c), 1, revenue_);
    }
}

DeductionLineAmounts::Line DeductionLineAmounts::of(const QVariant& code, const QVariant& source) const
{
    Line line;
    if (code.isNull())
        return line; // a NULL code equals nothing
    const QString codeText = code.toString();
    line.forecast = amountOf(forecast_, QStringList{codeText} + sourceKey(source));
    line.updatedForecast = line.forecast;
    if (!form95_ && !source.isNull())
        line.updatedForecast += amountOf(changes_, {codeText, source.toString()});
    line.yearRevenue = amountOf(revenue_, {codeText});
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
