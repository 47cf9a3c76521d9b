#pragma once
// The cash advances of the year gathered by process, read once: for each process the
// date of its first advance and the total of its advances. "First" is the first row
// the table keeps: the advance a look-up of the process without an order would stop
// at. A process is found the way the database compares "column = value": trailing
// blanks do not count, and a missing process (NULL) matches nothing.
#include "generation/Money.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace tcezq {

class SqlQuery;

class AdvancesByProcess {
public:
    struct Process {
        QVariant firstDate; // NULL when the first advance has no date
        MoneySum total;
    };

    // Reads every row of an executed query whose columns are the process, the date
    // and the amount of one advance, in the order the table keeps them. Calls onRow
    // after each row, so that a long read keeps the window alive.
    template <typename OnRow>
    void read(SqlQuery& rows, OnRow onRow);

    // The advances of that process; nullptr when it has none.
    const Process* find(const QVariant& process) const;

    qsizetype size() const { return processes_.size(); }

private:
    bool add(SqlQuery& rows);

    QHash<QString, Process> processes_;
};

template <typename OnRow>
void AdvancesByProcess::read(SqlQuery& rows, OnRow onRow)
{
    while (add(rows))
        onRow();
}

} // namespace tcezq
