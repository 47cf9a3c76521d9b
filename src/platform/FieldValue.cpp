/*
 * Converts caller-supplied QVariants into the single form a MemTable holds for each FieldType, and
 * orders two held values. coerceFieldValue dispatches on the field type to one converter per
 * family (text, integer, float, decimal, date, time, date-time, boolean, blob). Each converter
 * returns nullopt when the value cannot become that type. The small text parsers for dates and
 * times back the date converters. compareFieldValues relies on that held form: it treats only an
 * invalid QVariant as NULL and reads each type back with the matching QVariant accessor.
 */
#include "platform/FieldValue.h"

#include "platform/DecimalText.h"
#include "platform/Win1252.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <limits>

namespace tcezq {
namespace {

// Only integer metatypes count; Bool is absent, so a boolean is neither a number nor a float here
// and is rejected by the integer, float and decimal converters.
bool isNumberVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloatVariant(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool isTextVariant(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

struct Range {
    long long min;
    long long max;
};

// Inclusive bounds per integer type. Int64 and every non-integer type fall to the full long long
// range, so the range check below never rejects them.
Range rangeOf(FieldType type)
{
    switch (type) {
    case FieldType::Int8: return {-128, 127};
    case FieldType::Int16: return {-32768, 32767};
    case FieldType::Int32: return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    case FieldType::UInt8: return {0, 255};
    case FieldType::UInt16: return {0, 65535};
    case FieldType::UInt32: return {0, 4294967295LL};
    default: return {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    }
}

// Brings any integer, integral double or integer text to a long long, then checks it against the
// type's range. Example: 3.0 for Int8 gives int 3, while 3.5, 200 or the text "4.0" give nullopt.
std::optional<QVariant> toInteger(FieldType type, const QVariant& value)
{
    long long n = 0;
    if (isNumberVariant(value)) {
        // Unsigned 64-bit values above LLONG_MAX are rejected here, before the cast, so they
        // cannot wrap to a negative number that might pass the range check.
        if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong) {
            const qulonglong u = value.toULongLong();
            if (u > qulonglong(std::numeric_limits<long long>::max()))
                return std::nullopt;
            n = static_cast<long long>(u);
        } else {
            n = value.toLongLong();
        }
    } else if (isFloatVariant(value)) {
        const double d = value.toDouble();
        // The 9.0e18 cap keeps the double below LLONG_MAX (about 9.22e18), so the cast that
        // follows stays in range.
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.0e18)
            return std::nullopt;
        n = static_cast<long long>(d);
    } else if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        n = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    const Range r = rangeOf(type);
    if (n < r.min || n > r.max)
        return std::nullopt;
    // UInt32's maximum, 4294967295, does not fit in int, so it is held as qlonglong like Int64;
    // every other integer type is held as int.
    if (type == FieldType::Int64 || type == FieldType::UInt32)
        return QVariant(qlonglong(n));
    return QVariant(int(n));
}

std::optional<QVariant> toFloat(const QVariant& value)
{
    if (isNumberVariant(value) || isFloatVariant(value))
        return QVariant(value.toDouble());
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return QVariant(d);
    }
    return std::nullopt;
}

// Decimals are held as text, so text input is kept exact. A null string from normalizedDecimalText
// marks text that is not a decimal.
std::optional<QVariant> toDecimal(const FieldDef& field, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString text = normalizedDecimalText(value.toString().trimmed());
        if (text.isNull())
            return std::nullopt;
        return QVariant(text);
    }
    if (isNumberVariant(value)) {
        if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong)
            return QVariant(QString::number(value.toULongLong()));
        return QVariant(QString::number(value.toLongLong()));
    }
    if (isFloatVariant(value)) {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // A double is first written with the field's decimals, clamped to at least 0, and then
        // normalized. For example, 2.5 with decimals 2 is formatted as "2.50".
        return QVariant(normalizedDecimalText(QString::number(d, 'f', std::max(field.decimals, 0))));
    }
    return std::nullopt;
}

// "hh:mm:ss", "hh:mm:sszzz", "hh:mm:ss.zzz", "hh:mm"
QTime parseTime(QStringView text)
{
    // Hours and minutes are required; seconds are optional, and so is a 1–3 digit fraction, with
    // or without the dot.
    static const QRegularExpression re(QStringLiteral(R"(^(\d{2}):(\d{2})(?::(\d{2})(?:\.?(\d{1,3}))?)?$)"));
    const auto m = re.match(text.toString());
    if (!m.hasMatch())
        return QTime();
    int ms = 0;
    if (m.hasCaptured(4)) {
        QString z = m.captured(4);
        // The fraction is right-padded to milliseconds: "5" becomes "500" (500 ms), and "12"
        // becomes "120".
        while (z.size() < 3)
            z.append(u'0');
        ms = z.toInt();
    }
    // Out-of-range fields such as "25:00" match the pattern but produce an invalid QTime, which
    // callers treat as failure.
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(),
                 m.hasCaptured(3) ? m.captured(3).toInt() : 0, ms);
}

// Returns -1 as soon as a non-digit appears. Callers pass at most four characters, so n cannot
// overflow.
int digitsValue(QStringView text)
{
    int n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// Only the length picks the format: 8 characters are read as yyyymmdd, 10 as ISO yyyy-mm-dd, and
// any other length yields an invalid date.
QDate parseDate(QStringView text)
{
    if (text.size() == 8) {
        const int y = digitsValue(text.first(4));
        const int m = digitsValue(text.sliced(4, 2));
        const int d = digitsValue(text.sliced(6, 2));
        return (y < 0 || m < 0 || d < 0) ? QDate() : QDate(y, m, d);
    }
    if (text.size() == 10)
        return QDate::fromString(text.toString(), Qt::ISODate);
    return QDate();
}

// Without a 'T' the text is a date alone, taken at midnight. With one, both the date part and the
// time part must parse, or the result is invalid.
QDateTime parseDateTime(QStringView text)
{
    const qsizetype t = text.indexOf(u'T');
    if (t < 0) {
        const QDate d = parseDate(text);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    const QDate d = parseDate(text.left(t));
    const QTime time = parseTime(text.mid(t + 1));
    if (!d.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(d, time);
}

// Types other than QDate, QDateTime and text leave d invalid and so yield nullopt.
std::optional<QVariant> toDate(const QVariant& value)
{
    QDate d;
    if (value.typeId() == QMetaType::QDate)
        d = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else if (isTextVariant(value))
        d = parseDate(value.toString().trimmed());
    if (!d.isValid())
        return std::nullopt;
    return QVariant(d);
}

std::optional<QVariant> toTime(const QVariant& value)
{
    QTime t;
    if (value.typeId() == QMetaType::QTime)
        t = value.toTime();
    else if (value.typeId() == QMetaType::QDateTime)
        t = value.toDateTime().time();
    else if (isTextVariant(value))
        t = parseTime(value.toString().trimmed());
    if (!t.isValid())
        return std::nullopt;
    return QVariant(t);
}

// Qt's ISO parser is tried only after the local "yyyymmddThh:mm..." parser fails, so it catches
// ISO forms that parser rejects, such as ones with a zone designator.
std::optional<QVariant> toDateTime(const QVariant& value)
{
    QDateTime dt;
    if (value.typeId() == QMetaType::QDateTime) {
        dt = value.toDateTime();
    } else if (value.typeId() == QMetaType::QDate) {
        dt = QDateTime(value.toDate(), QTime(0, 0));
    } else if (isTextVariant(value)) {
        const QString text = value.toString().trimmed();
        dt = parseDateTime(text);
        if (!dt.isValid())
            dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    }
    if (!dt.isValid())
        return std::nullopt;
    return QVariant(dt);
}

// Integers are accepted only when they are 0 or 1. Text must be TRUE or FALSE in any case, or "1"
// or "0"; anything else, such as 2 or "yes", gives nullopt.
std::optional<QVariant> toBoolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value;
    if (isNumberVariant(value)) {
        const long long n = value.toLongLong();
        if (n == 0 || n == 1)
            return QVariant(n == 1);
        return std::nullopt;
    }
    if (isTextVariant(value)) {
        const QString text = value.toString().trimmed();
        if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0 || text == u"1")
            return QVariant(true);
        if (text.compare(u"FALSE", Qt::CaseInsensitive) == 0 || text == u"0")
            return QVariant(false);
    }
    return std::nullopt;
}

std::optional<QVariant> toText(FieldType type, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value;
    // The field type decides how raw bytes are read: Windows-1252 for Memo, UTF-16 little-endian
    // for WideMemo, and UTF-8 for the other text types.
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        if (type == FieldType::Memo)
            return QVariant(fromWin1252(bytes));
        if (type == FieldType::WideMemo) {
            // WideMemo needs whole 16-bit units, so an odd byte count is rejected. Each pair is
            // combined low byte first: 0x41 0x00 becomes 'A'.
            if (bytes.size() % 2 != 0)
                return std::nullopt;
            QString text(bytes.size() / 2, Qt::Uninitialized);
            for (qsizetype i = 0; i < text.size(); ++i)
                text[i] = QChar(char16_t(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8)));
            return QVariant(text);
        }
        return QVariant(QString::fromUtf8(bytes));
    }
    if (value.canConvert<QString>())
        return QVariant(value.toString());
    return std::nullopt;
}

// Builds a three-way result from operator< alone, giving -1, 0 or 1.
template <typename T>
int order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

std::optional<QVariant> coerceFieldValue(const FieldDef& field, const QVariant& value)
{
    // Missing or null input becomes an invalid QVariant, the held NULL. That is a success, unlike
    // nullopt, which means the value cannot be stored.
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (field.type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return toText(field.type, value);
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::UInt32:
        return toInteger(field.type, value);
    case FieldType::Float:
        return toFloat(value);
    case FieldType::Bcd:
    case FieldType::FmtBcd:
        return toDecimal(field, value);
    case FieldType::Date:
        return toDate(value);
    case FieldType::Time:
        return toTime(value);
    case FieldType::DateTime:
        return toDateTime(value);
    case FieldType::Boolean:
        return toBoolean(value);
    case FieldType::Blob:
        // A blob keeps its bytes as they are; text is stored as its UTF-8 bytes.
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        if (value.typeId() == QMetaType::QString)
            return QVariant(value.toString().toUtf8());
        return std::nullopt;
    }
    return std::nullopt;
}

int compareFieldValues(FieldType type, const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs)
{
    // Only an invalid QVariant counts as NULL, because coerceFieldValue stores every NULL that
    // way. Two NULLs are equal, and a NULL sorts before any value.
    const bool nullA = !a.isValid();
    const bool nullB = !b.isValid();
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? -1 : 1);
    switch (type) {
    case FieldType::String:
    case FieldType::WideString:
    case FieldType::Memo:
    case FieldType::WideMemo: {
        // QString::compare may return any magnitude, so the result is clamped to -1/0/1 like the
        // other branches.
        const int c = QString::compare(a.toString(), b.toString(), cs);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::UInt32:
        // Every held integer, including UInt32, fits in long long, so one signed comparison serves
        // all integer types.
        return order(a.toLongLong(), b.toLongLong());
    case FieldType::Float:
        return order(a.toDouble(), b.toDouble());
    case FieldType::Bcd:
    case FieldType::FmtBcd:
        return compareDecimalText(a.toString(), b.toString());
    case FieldType::Date:
        return order(a.toDate(), b.toDate());
    case FieldType::Time:
        return order(a.toTime(), b.toTime());
    case FieldType::DateTime:
        return order(a.toDateTime(), b.toDateTime());
    case FieldType::Boolean:
        return order(a.toBool(), b.toBool());
    case FieldType::Blob: {
        const int c = a.toByteArray().compare(b.toByteArray());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
    return 0;
}

} // namespace tcezq
