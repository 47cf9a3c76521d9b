#pragma once
// The field kinds and value texts of the client-dataset XML data packet, shared by its
// reader and writer (DataPacket).
//   date      "20140115"
//   time      "14:30:05000"            (hh:mm:ss then milliseconds)
//   dateTime  "20140115T14:30:05000"
//   boolean   "TRUE" / "FALSE"
//   fixed     "12345678901.23"         (exact, never through a double)
//   bin.hex   base64 of the bytes; Text: Windows-1252 bytes, WideText: UTF-16LE bytes
#include "platform/FieldDef.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace tcezq::datapacket {

// The field of a FIELD element's fieldtype and SUBTYPE; nullopt for a kind not
// supported (including "nested"). subtype receives the SUBTYPE worth keeping (empty
// when it is the default of the type).
std::optional<FieldType> fieldTypeOf(QStringView fieldtype, QStringView subtype, QString& keptSubtype);

// fieldtype and SUBTYPE to write for a field.
QString fieldTypeName(FieldType type);
QString subtypeOf(const FieldDef& field);

// A held value from its attribute text; nullopt when the text is not a value of the field.
std::optional<QVariant> decodeValue(const FieldDef& field, QStringView text);

// The attribute text of a held (non-NULL) value. A Memo whose text has characters
// outside Windows-1252 gives nullopt.
std::optional<QString> encodeValue(const FieldDef& field, const QVariant& value);

} // namespace tcezq::datapacket
