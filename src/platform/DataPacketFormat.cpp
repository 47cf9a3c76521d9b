/*
 * Converts between the text of a data packet and the field definitions and held values of a table.
 * The kKinds table serves both directions: fieldTypeOf looks a fieldtype up in it, and
 * fieldTypeName looks a type up. bin.hex is handled apart because that one fieldtype covers Blob,
 * Memo and WideMemo according to SUBTYPE, and subtypeOf restores the default SUBTYPE that
 * fieldTypeOf dropped. decodeValue and encodeValue turn one attribute text into a held value and
 * back, leaving the checks of most kinds to coerceFieldValue.
 */
#include "platform/DataPacketFormat.h"

#include "platform/DecimalText.h"
#include "platform/FieldValue.h"
#include "platform/Win1252.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace tcezq::datapacket {
namespace {

// One fieldtype name and the field type it reads as; each type appears once, so the same table
// also gives the name to write.
struct Kind {
    const char16_t* name;
    FieldType type;
};

constexpr Kind kKinds[] = {
    {u"string", FieldType::String},     {u"string.uni", FieldType::WideString},
    {u"i1", FieldType::Int8},           {u"i2", FieldType::Int16},
    {u"i4", FieldType::Int32},          {u"i8", FieldType::Int64},
    {u"ui1", FieldType::UInt8},         {u"ui2", FieldType::UInt16},
    {u"ui4", FieldType::UInt32},        {u"r8", FieldType::Float},
    {u"fixed", FieldType::Bcd},         {u"fixedFMT", FieldType::FmtBcd},
    {u"date", FieldType::Date},         {u"time", FieldType::Time},
    {u"dateTime", FieldType::DateTime}, {u"boolean", FieldType::Boolean},
};

// Writes UTF-16 code units low byte first, so "é" (U+00E9) becomes E9 00; a character outside the
// basic plane comes as two surrogate units and takes four bytes.
QByteArray utf16le(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

std::optional<QByteArray> fromBase64(QStringView text)
{
    QByteArray ascii;
    ascii.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace())
            continue;   // a line-broken value
        // Base64 text is ASCII only, so a wider character cannot belong to it.
        if (c.unicode() > 0x7F)
            return std::nullopt;
        ascii.append(char(c.unicode()));
    }
    // A character outside the base64 alphabet, or bad padding, fails the whole value instead of
    // being dropped.
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

} // namespace

std::optional<FieldType> fieldTypeOf(QStringView fieldtype, QStringView subtype, QString& keptSubtype)
{
    keptSubtype.clear();
    if (fieldtype.compare(u"bin.hex", Qt::CaseInsensitive) == 0) {
        if (subtype.compare(u"Text", Qt::CaseInsensitive) == 0)
            return FieldType::Memo;
        if (subtype.compare(u"WideText", Qt::CaseInsensitive) == 0)
            return FieldType::WideMemo;
        // Binary is the default of bin.hex, and Text and WideText already chose the type, so only
        // some other SUBTYPE is kept for writing back.
        if (!subtype.isEmpty() && subtype.compare(u"Binary", Qt::CaseInsensitive) != 0)
            keptSubtype = subtype.toString();
        return FieldType::Blob;
    }
    for (const Kind& k : kKinds) {
        if (fieldtype.compare(QStringView(k.name), Qt::CaseInsensitive) == 0) {
            // For the other kinds the SUBTYPE is kept as given, even when it is empty.
            keptSubtype = subtype.toString();
            return k.type;
        }
    }
    return std::nullopt;
}

QString fieldTypeName(FieldType type)
{
    if (type == FieldType::Blob || type == FieldType::Memo || type == FieldType::WideMemo)
        return QStringLiteral("bin.hex");
    for (const Kind& k : kKinds)
        if (k.type == type)
            return QString::fromUtf16(k.name);
    return QString();
}

QString subtypeOf(const FieldDef& field)
{
    // A kept SUBTYPE wins, so a bin.hex field read with an uncommon SUBTYPE is written with it
    // again.
    if (!field.subtype.isEmpty())
        return field.subtype;
    switch (field.type) {
    case FieldType::Blob: return QStringLiteral("Binary");
    case FieldType::Memo: return QStringLiteral("Text");
    case FieldType::WideMemo: return QStringLiteral("WideText");
    default: return QString();
    }
}

std::optional<QVariant> decodeValue(const FieldDef& field, QStringView text)
{
    switch (field.type) {
    case FieldType::String:
    case FieldType::WideString:
        return QVariant(text.toString());
    case FieldType::Bcd:
    case FieldType::FmtBcd: {
        // The decimal stays exact as text; a null result means the text is not a number.
        QString decimal = normalizedDecimalText(text);
        if (decimal.isNull())
            return std::nullopt;
        return QVariant(std::move(decimal));
    }
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::UInt32: {
        bool ok = false;
        // Parsed as 64-bit first; coerceFieldValue then holds the number to the field's own range.
        const qlonglong n = text.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return coerceFieldValue(field, QVariant(n));   // range of the field
    }
    case FieldType::Blob:
    case FieldType::Memo:
    case FieldType::WideMemo: {
        const std::optional<QByteArray> bytes = fromBase64(text);
        if (!bytes)
            return std::nullopt;
        return coerceFieldValue(field, QVariant(*bytes));
    }
    default:
        // Float, date, time, dateTime and boolean texts are handed over as strings, and
        // coerceFieldValue decides whether they fit.
        return coerceFieldValue(field, QVariant(text.toString()));
    }
}

std::optional<QString> encodeValue(const FieldDef& field, const QVariant& value)
{
    switch (field.type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Bcd:
    case FieldType::FmtBcd:
        return value.toString();
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::UInt32:
        // All integer kinds pass through qlonglong, so a ui4 value up to 4294967295 is written
        // without loss.
        return QString::number(value.toLongLong());
    case FieldType::Float:
        // The shortest text that reads back as the same double.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case FieldType::Date:
        return value.toDate().toString(QStringLiteral("yyyyMMdd"));
    case FieldType::Time:
        // zzz is three millisecond digits with no separator before them, which gives
        // "14:30:05000".
        return value.toTime().toString(QStringLiteral("hh:mm:sszzz"));
    case FieldType::DateTime:
        return value.toDateTime().toString(QStringLiteral("yyyyMMdd'T'hh:mm:sszzz"));
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FieldType::Blob:
        return QString::fromLatin1(value.toByteArray().toBase64());
    case FieldType::Memo: {
        const QString text = value.toString();
        // Checked first because Memo bytes are Windows-1252, and a character outside that set
        // could not be written.
        if (!fitsWin1252(text))
            return std::nullopt;
        return QString::fromLatin1(toWin1252(text).toBase64());
    }
    case FieldType::WideMemo:
        return QString::fromLatin1(utf16le(value.toString()).toBase64());
    }
    return std::nullopt;
}

} // namespace tcezq::datapacket
