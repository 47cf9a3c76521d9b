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

class AdvancesByProcess {
public:
    struct Process {
        QVariant firstDate; // NULL when the first advance has no date
        MoneySum total;
    };

    // One advance, given in the order the table keeps them.
    void add(const QVariant& process, const QVariant& date, const QVariant& amount);

    // The advances of that process; nullptr when it has none.
    const Process* find(const QVariant& process) const;

    qsizetype size() const { return processes_.size(); }

private:
    QHash<QString, Process> processes_;
};

} // namespace tcezq
