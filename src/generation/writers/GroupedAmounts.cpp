#include "generation/writers/GroupedAmounts.h"

#include "app/SqlQuery.h"
#include "generation/writers/ColumnText.h"

namespace tcezq {

QStringList GroupedAmounts::normalized(const QStringList& key)
{
    QStringList out;
    out.reserve(key.size());
    for (const QString& part : key)
        out.append(withoutTrailingBlanks(part));
    return out;
}

bool GroupedAmounts::add(SqlQuery& rows, int keyColumns, int amountColumns)
{
    if (!rows.next())
        return false;
    QStringList key;
    key.reserve(keyColumns);
    for (int i = 0; i < keyColumns; ++i) {
        const QVariant part = rows.value(i);
        if (part.isNull())
            return true; // no line can match it
        key.append(part.toString());
    }
    QList<Money> amounts;
    amounts.reserve(amountColumns);
    for (int i = 0; i < amountColumns; ++i)
        amounts.append(Money::fromVariant(rows.value(keyColumns + i)));
    // The grouping already joined keys that differ only in trailing blanks; should
    // two rows still meet, their amounts add up as the one query would have.
    QList<Money>& slot = groups_[normalized(key)];
    if (slot.isEmpty()) {
        slot = amounts;
    } else {
        for (int i = 0; i < amountColumns; ++i)
            slot[i] = slot[i] + amounts[i];
    }
    return true;
}

const QList<Money>* GroupedAmounts::find(const QStringList& key) const
{
    const auto it = groups_.constFind(normalized(key));
    return it == groups_.constEnd() ? nullptr : &it.value();
}

} // namespace tcezq
