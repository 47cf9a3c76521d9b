#include "app/FixedText.h"

#include <QSqlField>

namespace tcezq {
namespace {
// Firebird's type code for CHAR (+1 when the column may be NULL), and the bytes per
// character of the UTF8 connection.
constexpr int kSqlText = 452;
constexpr int kUtf8BytesPerChar = 4;
} // namespace

QList<int> fixedTextLengths(const QSqlRecord& record)
{
    QList<int> lengths;
    lengths.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField f = record.field(i);
        const int type = f.typeID() & ~1;
        lengths << (type == kSqlText && f.length() > 0 ? int(f.length()) / kUtf8BytesPerChar : -1);
    }
    return lengths;
}

QVariant fixedTextValue(const QVariant& value, int length)
{
    if (length < 0 || value.isNull() || value.typeId() != QMetaType::QString)
        return value;
    const QString s = value.toString();
    return s.size() > length ? QVariant(s.left(length)) : value;
}

QVariant sqlValue(const QSqlQuery& query, int column)
{
    const QList<int> lengths = fixedTextLengths(query.record());
    return fixedTextValue(query.value(column), column < lengths.size() ? lengths[column] : -1);
}

} // namespace tcezq
