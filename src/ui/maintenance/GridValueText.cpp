/*
 * Turns stored QVariant values into grid cell text. gridText picks a formatter by column kind.
 * Whole numbers are parsed as decimal text and rounded by digit arithmetic, while amounts go
 * through Money and have their text regrouped. A value that does not fit its formatter comes back
 * as its own text instead of failing.
 */
#include "ui/maintenance/GridValueText.h"

#include "platform/AppError.h"
#include "generation/Money.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace tcezq {

namespace {

// A decimal number written with a "." before its fraction: "-686400.5".
struct DecimalText {
    bool negative = false;
    QString whole;
    QString fraction;
};

bool onlyDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool parseDecimal(const QString& raw, DecimalText& out)
{
    const QString text = raw.trimmed();
    int i = 0;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        out.negative = text.startsWith(QLatin1Char('-'));
        i = 1;
    }
    // The dot is looked for after the sign, so "-.5" gives an empty whole part and a fraction of
    // "5". A second dot stays in the fraction and makes the digit check fail.
    const int dot = text.indexOf(QLatin1Char('.'), i);
    out.whole = text.mid(i, dot < 0 ? -1 : dot - i);
    out.fraction = dot < 0 ? QString() : text.mid(dot + 1);
    // A bare sign or an empty string has no digits and is refused.
    if (out.whole.isEmpty() && out.fraction.isEmpty())
        return false;
    return onlyDigits(out.whole) && onlyDigits(out.fraction);
}

bool isFloating(const QVariant& v)
{
    const int type = v.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Float;
}

// The value as decimal text: a floating-point value rounded to the cent first.
QString decimalTextOf(const QVariant& v, int decimals)
{
    if (isFloating(v) && std::isfinite(v.toDouble()))
        return QString::number(v.toDouble(), 'f', decimals);
    return v.toString();
}

// "0999" -> "1000".
QString plusOne(QString digits)
{
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[i] == QLatin1Char('9'))
        digits[i--] = QLatin1Char('0');
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    else
        digits[i] = QChar(digits[i].unicode() + 1);
    return digits;
}

// Leading zeros dropped, keeping at least keep digits.
QString withoutLeadingZeros(const QString& digits, int keep)
{
    int lead = 0;
    // Stops keep digits before the end: with keep 1, "0005" gives "5" and "000" gives "0".
    while (lead < digits.size() - keep && digits[lead] == QLatin1Char('0'))
        ++lead;
    return digits.mid(lead);
}

bool allZeros(const QString& digits)
{
    for (QChar c : digits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

QString groupThousands(const QString& whole)
{
    QString out;
    for (int i = 0; i < whole.size(); ++i) {
        // A dot goes before each digit that starts a group of three counted from the right: for
        // "1234567" the dots go before index 1 and index 4, giving "1.234.567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += whole[i];
    }
    return out;
}

QString wholeNumberText(const QVariant& value)
{
    const QString text = decimalTextOf(value, 0);
    DecimalText d;
    if (!parseDecimal(text, d))
        return text;
    QString digits = d.whole.isEmpty() ? QStringLiteral("0") : d.whole;
    // Rounds half away from zero on the first fraction digit: "12.5" gives "13" and "-0.5" gives
    // "-1". "-0.4" gives "0", and the sign is dropped because the digits are all zero.
    if (!d.fraction.isEmpty() && d.fraction[0] >= QLatin1Char('5'))
        digits = plusOne(digits);
    digits = withoutLeadingZeros(digits, 1);
    return (d.negative && !allZeros(digits) ? QStringLiteral("-") : QString()) + digits;
}

QString flagText(const QVariant& value)
{
    static const QStringList yes = {QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("SIM"),
                                    QStringLiteral("T"), QStringLiteral("TRUE"), QStringLiteral("Y")};
    static const QStringList no = {QStringLiteral("0"), QStringLiteral("N"), QStringLiteral("NÃO"),
                                   QStringLiteral("NAO"), QStringLiteral("F"), QStringLiteral("FALSE")};
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    const QString text = value.toString().trimmed();
    // Strings are compared upper-cased, so "sim", "t" and "não" all match; anything else is shown
    // trimmed.
    if (yes.contains(text.toUpper()))
        return QStringLiteral("Sim");
    if (no.contains(text.toUpper()))
        return QStringLiteral("Não");
    return text;
}

QString dateText(const QVariant& value, bool withTime)
{
    const QString dayFormat = QStringLiteral("dd/MM/yyyy");
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(dayFormat);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(withTime ? QStringLiteral("dd/MM/yyyy HH:mm:ss") : dayFormat);
    default:
        break;
    }
    const QString text = value.toString();
    const QDate iso = QDate::fromString(text.left(10), Qt::ISODate);
    // A string whose first ten characters form an ISO date is shown as dd/MM/yyyy only when no
    // time is wanted; otherwise it is shown unchanged.
    return !withTime && iso.isValid() ? iso.toString(dayFormat) : text;
}

} // namespace

QString brazilianAmount(const QVariant& value)
{
    if (value.isNull())
        return {};
    Money amount;
    try {
        amount = Money::fromVariant(value);
    } catch (const AppError&) {
        return value.toString();   // not an amount: shown as it is
    }
    // "-1234.50" -> "-1.234,50"
    const QString text = amount.text();
    const bool negative = text.startsWith(QLatin1Char('-'));
    // The whole part is everything between the sign and the last three characters, which are the
    // separator and the two cents.
    const QString whole = text.mid(negative ? 1 : 0, text.size() - 3 - (negative ? 1 : 0));
    return (negative ? QStringLiteral("-") : QString()) + groupThousands(whole) + QLatin1Char(',') + text.right(2);
}

QString gridText(const QVariant& value, ColumnKind kind)
{
    if (value.isNull())
        return {};
    switch (kind) {
    case ColumnKind::Flag: return flagText(value);
    case ColumnKind::Amount: return brazilianAmount(value);
    case ColumnKind::Date: return dateText(value, false);
    case ColumnKind::WholeNumber: return wholeNumberText(value);
    case ColumnKind::Text: break;
    }
    const int type = value.metaType().id();
    // A Text column still formats real date values, and adds the time for a date-time.
    if (type == QMetaType::QDate || type == QMetaType::QDateTime)
        return dateText(value, true);
    return value.toString();
}

Qt::Alignment gridAlignment(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Amount:
    case ColumnKind::WholeNumber: return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnKind::Flag:
    case ColumnKind::Date: return Qt::AlignCenter;
    case ColumnKind::Text: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace tcezq
