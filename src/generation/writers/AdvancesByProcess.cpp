#include "generation/writers/AdvancesByProcess.h"

#include "generation/SqlQuery.h"

namespace tcezq {
namespace {

enum Column { Proc, Date, Amount };

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace

bool AdvancesByProcess::add(SqlQuery& rows)
{
    if (!rows.next())
        return false;
    const QVariant process = rows.value(Proc);
    if (process.isNull())
        return true; // no process matches it
    const QString key = withoutTrailingBlanks(process.toString());
    auto it = processes_.find(key);
    if (it == processes_.end())
        it = processes_.insert(key, Process{rows.value(Date), {}});
    it->total.add(Money::fromVariant(rows.value(Amount)));
    return true;
}

const AdvancesByProcess::Process* AdvancesByProcess::find(const QVariant& process) const
{
    if (process.isNull())
        return nullptr;
    const auto it = processes_.constFind(withoutTrailingBlanks(process.toString()));
    return it == processes_.constEnd() ? nullptr : &it.value();
}

} // namespace tcezq
