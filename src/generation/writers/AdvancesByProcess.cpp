/*
 * Adds fold each advance into its process's entry keyed by the blank-trimmed process text, and
 * find looks entries up by the same key.
 */
#include "generation/writers/AdvancesByProcess.h"

#include "generation/writers/ColumnText.h"

namespace tcezq {

void AdvancesByProcess::add(const QVariant& process, const QVariant& date, const QVariant& amount)
{
    if (process.isNull())
        return; // no process matches it
    // "P1  " and "P1" share one entry.
    const QString key = withoutTrailingBlanks(process.toString());
    auto it = processes_.find(key);
    if (it == processes_.end())
        it = processes_.insert(key, Process{date, {}});
    it->total.add(Money::fromVariant(amount));
}

const AdvancesByProcess::Process* AdvancesByProcess::find(const QVariant& process) const
{
    if (process.isNull())
        return nullptr;
    const auto it = processes_.constFind(withoutTrailingBlanks(process.toString()));
    return it == processes_.constEnd() ? nullptr : &it.value();
}

} // namespace tcezq
