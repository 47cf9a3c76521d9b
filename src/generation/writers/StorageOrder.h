#pragma once
// The order in which the accounting database keeps the rows of a table, as an
// expression to sort on. It is the order a statement without ORDER BY meets them,
// whether it reads the table through or finds its rows through an index (the engine
// visits the rows an index names in the order they are kept, too). A writer that
// reads in one statement what used to be asked for one key at a time sorts each key's
// rows on it, and so gives them in the order the look-up by key gave them.
//
// The engine's row key (RDB$DB_KEY) is eight bytes: the table's number, then the row's
// number, each four bytes written least significant first. Sorted as they are, rows
// 256 and 1 would come before row 2; the expression turns each half around.
#include <QString>

namespace tcezq {

// alias: the table's alias in the statement.
inline QString storageOrder(const QString& alias)
{
    return QStringLiteral("REVERSE(SUBSTRING(%1.RDB$DB_KEY FROM 1 FOR 4)) || REVERSE(SUBSTRING(%1.RDB$DB_KEY FROM 5 FOR 4))")
        .arg(alias);
}

} // namespace tcezq
