#pragma once
// The list of the items a participant won, as the procurement file writes it: runs of
// consecutive numbers joined by "-", the rest separated by ";". Items 1, 2, 3, 5, 7, 8
// give "1-3;5;7-8"; items 4, 9 give "4;9"; no items give "0".
#include <QList>
#include <QString>

namespace tcezq {

// items in ascending order, as the item query delivers them.
QString itemRuns(const QList<int>& items);

} // namespace tcezq
