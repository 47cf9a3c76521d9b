#pragma once
// Amounts read once, grouped by a key, then looked up per output line the way the
// database compares "column = ?": trailing blanks do not count, and a group whose key
// has a NULL part is matched by no line (NULL equals nothing).
#include "generation/Money.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tcezq {

class SqlQuery;

class GroupedAmounts {
public:
    // Reads every row of an executed query: the first keyColumns columns are the key,
    // the next amountColumns the amounts (NUMERIC, NULL read as zero). Calls onRow
    // after each row, so a long read can keep the window alive.
    template <typename OnRow>
    void read(SqlQuery& rows, int keyColumns, int amountColumns, OnRow onRow);
    void read(SqlQuery& rows, int keyColumns, int amountColumns)
    {
        read(rows, keyColumns, amountColumns, [] {});
    }

    // The amounts of the group the key's texts match; nullptr when none does.
    const QList<Money>* find(const QStringList& key) const;

    qsizetype size() const { return groups_.size(); }

private:
    bool add(SqlQuery& rows, int keyColumns, int amountColumns);
    static QStringList normalized(const QStringList& key);

    QHash<QStringList, QList<Money>> groups_;
};

template <typename OnRow>
void GroupedAmounts::read(SqlQuery& rows, int keyColumns, int amountColumns, OnRow onRow)
{
    while (add(rows, keyColumns, amountColumns))
        onRow();
}

} // namespace tcezq
