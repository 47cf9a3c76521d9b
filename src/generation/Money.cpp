#include "generation/Money.h"

#include "platform/AppError.h"
#include "generation/FieldRoutines.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace tcezq {
namespace {

// Largest NUMERIC(18,2) amount in cents: 18 digits.
constexpr int kMaxCentDigits = 18;
// A value read from a query may come one digit longer: the driver hands the largest
// NUMERIC(18,2) amounts over through a binary floating value, and
// 9999999999999999.99 arrives as "1e+16". Such a value is kept (it is beyond every
// field, which the writers log) instead of stopping the run.
constexpr int kMaxReadCentDigits = 19;

AppError outOfRange(const QString& what)
{
    return AppError(QStringLiteral("Valor fora do limite: %1").arg(what));
}

} // namespace

std::optional<Money> Money::parse(QStringView text)
{
    return parseUpTo(text, kMaxCentDigits);
}

std::optional<Money> Money::parseUpTo(QStringView text, int maxCentDigits)
{
    const QStringView s = text.trimmed();
    if (s.isEmpty())
        return Money();
    qsizetype i = 0;
    bool negative = false;
    if (s[i] == u'-' || s[i] == u'+') {
        negative = s[i] == u'-';
        ++i;
    }

    // Mantissa digits without the separator, and how many of them are decimals.
    QString digits;
    qsizetype decimals = 0;
    bool separator = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            digits += c;
            if (separator)
                ++decimals;
        } else if ((c == u'.' || c == u',') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (digits.isEmpty())
        return std::nullopt;

    qint64 exponent = 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        const qsizetype start = i;
        for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i].unicode() - u'0');
        }
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != s.size())
        return std::nullopt;

    // Drop leading zeros; an all-zero mantissa is zero whatever the exponent.
    qsizetype firstNonZero = 0;
    while (firstNonZero < digits.size() && digits[firstNonZero] == u'0')
        ++firstNonZero;
    digits = digits.mid(firstNonZero);
    if (digits.isEmpty())
        return Money();

    // value = digits * 10^(exponent - decimals); in cents, shift by two more.
    const qint64 shift = exponent - decimals + 2;
    QString kept;
    QChar roundingDigit = u'0';
    if (shift >= 0) {
        if (digits.size() + shift > maxCentDigits)
            return std::nullopt;
        kept = digits + QString(shift, u'0');
    } else {
        const qint64 cut = -shift;
        if (cut > digits.size()) {
            kept = QString();
        } else {
            kept = digits.left(digits.size() - cut);
            roundingDigit = digits[digits.size() - cut];
        }
    }
    if (kept.size() > maxCentDigits)
        return std::nullopt;
    qint64 cents = 0;
    for (const QChar c : kept) {
        if (__builtin_mul_overflow(cents, qint64(10), &cents)
            || __builtin_add_overflow(cents, qint64(c.unicode() - u'0'), &cents))
            return std::nullopt;
    }
    if (roundingDigit >= u'5' && __builtin_add_overflow(cents, qint64(1), &cents))
        return std::nullopt; // half away from zero: the sign is applied afterwards
    return Money(negative ? -cents : cents);
}

Money Money::fromText(const QString& text)
{
    if (const auto money = parse(text))
        return *money;
    throw AppError(QStringLiteral("Valor inválido: \"%1\"").arg(text));
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw outOfRange(QString::number(value));
    const QString shortest = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (const auto money = parseUpTo(shortest, kMaxReadCentDigits))
        return *money;
    throw outOfRange(shortest);
}

Money Money::fromVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return Money();
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return fromDouble(value.toDouble());
    // Text (the NUMERIC of a high-precision query) and integers.
    const QString text = value.toString();
    if (const auto money = parseUpTo(text, kMaxReadCentDigits))
        return *money;
    throw AppError(QStringLiteral("Valor inválido: \"%1\"").arg(text));
}

QString Money::text() const
{
    const quint64 magnitude = cents_ < 0 ? quint64(0) - quint64(cents_) : quint64(cents_);
    QString result = QString::number(magnitude / 100) + QLatin1Char('.')
                     + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    if (cents_ < 0)
        result.prepend(QLatin1Char('-'));
    return result;
}

Money Money::operator-() const
{
    qint64 result = 0;
    if (__builtin_sub_overflow(qint64(0), cents_, &result))
        throw outOfRange(text());
    return Money(result);
}

Money& Money::operator+=(Money other)
{
    qint64 result = 0;
    if (__builtin_add_overflow(cents_, other.cents_, &result))
        throw outOfRange(text() + QStringLiteral(" + ") + other.text());
    cents_ = result;
    return *this;
}

Money& Money::operator-=(Money other)
{
    qint64 result = 0;
    if (__builtin_sub_overflow(cents_, other.cents_, &result))
        throw outOfRange(text() + QStringLiteral(" - ") + other.text());
    cents_ = result;
    return *this;
}

void MoneySum::add(Money amount)
{
    // A 128-bit counter cannot overflow from 64-bit amounts within any real file.
    cents_ += amount.cents();
}

std::optional<Money> MoneySum::total() const
{
    if (cents_ > std::numeric_limits<qint64>::max() || cents_ < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Money::fromCents(qint64(cents_));
}

bool MoneySum::isNegative() const
{
    return cents_ < 0;
}

QString moneyText(Money amount)
{
    return amount.text();
}

QString moneyField(Money amount, int tamanho)
{
    return fitNumber(moneyText(amount), tamanho);
}

} // namespace tcezq
