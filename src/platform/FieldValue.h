#pragma once
// Values of MemTable fields: converting what a caller hands in to the form the table
// holds for the field's type (see FieldDef.h), and ordering two held values.
#include "platform/FieldDef.h"

#include <QVariant>
#include <optional>

namespace tcezq {

// The value as a table holds it for that field, or nullopt when it can't be one.
// An invalid or null QVariant gives NULL (an invalid QVariant).
// Accepted besides the held type itself:
//   integers       any integer, an integral double, decimal text
//   Float          any number, text "1.5" / "1.5E3"
//   Bcd, FmtBcd    decimal text (kept exact), any integer; a double is written with the
//                  field's decimals
//   Date           QDateTime (its date), text "yyyymmdd" or "yyyy-mm-dd"
//   Time           QDateTime (its time), text "hh:mm:ss", "hh:mm:sszzz", "hh:mm:ss.zzz"
//   DateTime       QDate (midnight), text "yyyymmddThh:mm:sszzz" (milliseconds optional),
//                  "yyyymmdd" or ISO 8601
//   Boolean        text "TRUE"/"FALSE"/"1"/"0" (any case), integers 0/1
//   Blob           QString (its UTF-8 bytes)
//   Memo           QByteArray of Windows-1252 text
//   WideMemo       QByteArray of UTF-16 (little-endian) text
//   String types   anything QVariant can turn into text
std::optional<QVariant> coerceFieldValue(const FieldDef& field, const QVariant& value);

// Order of two values held for a field of that type: NULL first, numbers by value
// (decimal texts exactly), dates and times by time, text by character code (or
// without regard to case), blobs by bytes. Returns <0, 0 or >0.
int compareFieldValues(FieldType type, const QVariant& a, const QVariant& b,
                       Qt::CaseSensitivity cs = Qt::CaseSensitive);

} // namespace tcezq
