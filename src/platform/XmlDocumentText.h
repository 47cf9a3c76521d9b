#pragma once
// The characters of an XML document held as bytes, decoded the way the accounting
// product's documents need:
//  - a byte-order mark decides (UTF-8, UTF-16, UTF-32);
//  - otherwise an encoding declaration decides: UTF-8, or Windows-1252 for
//    "windows-1252", "ISO-8859-1" and their aliases (the product writes ANSI bytes);
//  - with no declaration, UTF-8 when the bytes are valid UTF-8, else Windows-1252
//    (older documents carry ANSI bytes under a bare <?xml version="1.0"?> header).
// The declaration stays in the text; a reader fed with the QString ignores it.
#include <QByteArray>
#include <QString>

namespace tcezq {

// AppError, naming sourceName, for an encoding that is not supported or for bytes that
// are not valid in the declared UTF-8.
QString decodeXmlDocument(const QByteArray& bytes, const QString& sourceName);

// Offset of the first byte that breaks UTF-8, or -1 when all of bytes is valid UTF-8.
qsizetype firstInvalidUtf8(const QByteArray& bytes);

} // namespace tcezq
