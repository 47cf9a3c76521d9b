#pragma once
// Fixed-length text (CHAR(n)) as the accounting product sees it: n characters, blank
// filled. The driver talks UTF8 to the database and hands CHAR(n) back padded to the
// n * 4 bytes of its buffer; these helpers cut such values back to n characters.
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace tcezq {

// Per column of a record: n for a CHAR(n) column, -1 for any other.
QList<int> fixedTextLengths(const QSqlRecord& record);

// value cut to length characters when length >= 0 and it is text.
QVariant fixedTextValue(const QVariant& value, int length);

// The column's value with CHAR(n) cut back to n characters (one-off reads; for many
// rows keep fixedTextLengths of the record).
QVariant sqlValue(const QSqlQuery& query, int column);

} // namespace tcezq
