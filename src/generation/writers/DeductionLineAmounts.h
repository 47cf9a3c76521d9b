#pragma once
// The amounts of the revenue file's deduction lines that depend on each line's court
// code and source: the forecast, the updated forecast and the revenue of the year so
// far. Each is read with one grouped query for the whole file and then looked up per
// line, so that the time grows with the postings and not with postings times lines.
//
//   DeductionLineAmounts amounts(c, form95);
//   const DeductionLineAmounts::Line a = amounts.of(row.value(codeColumn), row.value(sourceColumn));
//
// A code or source compares as the engine compares them: trailing blanks do not
// count, and a NULL code matches nothing. The source of the forecasts matches as
// "IS NOT DISTINCT FROM" (NULL with NULL); that of the form-97 forecast changes as "="
// (a NULL source matches nothing).
#include "generation/Money.h"
#include "app/SqlText.h"
#include "generation/writers/GroupedAmounts.h"

#include <QList>
#include <QVariant>

namespace tcezq {

struct RunContext;

class DeductionLineAmounts {
public:
    // form95: deductions with their own budget lines in group 95 (RECORC_DEDUCOES);
    // otherwise group 97, whose deduction lines carry their forecast themselves.
    DeductionLineAmounts(const RunContext& c, bool form95);

    struct Line {
        Money forecast;        // PREVISAO INICIAL
        Money updatedForecast; // PREVISAO ATUALIZADA
        Money yearRevenue;     // REALIZADA NO EXERCICIO
    };
    Line of(const QVariant& code, const QVariant& source) const;

    // The statements sent, for the statement timer.
    static QList<NamedSql> statements(const RunContext& c, bool form95);

private:
    bool form95_;
    GroupedAmounts forecast_; // by code and source (NULL or not, text)
    GroupedAmounts changes_;  // form 97: forecast changes to date, by code and source
    GroupedAmounts revenue_;  // by code
};

} // namespace tcezq
