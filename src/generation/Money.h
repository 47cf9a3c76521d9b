#pragma once
// An exact amount of money in cents. The accounting database keeps amounts as
// NUMERIC(18,2); read at high precision they arrive as exact decimal text, and they
// stay exact here through sums and differences down to the text a money field is
// built from. Going through a binary floating value instead drops the cents from a
// billion up and turns amounts from 1e11 up into scientific notation.
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace tcezq {

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents) { return Money(cents); }

    // Decimal text as the database or a document gives it: optional sign, digits, an
    // optional "." or "," with decimals, an optional exponent ("1.5E+3"); blanks
    // around are ignored. Empty text is zero. Decimals beyond the cents are rounded
    // half away from zero. Nothing for malformed text or for an amount beyond
    // NUMERIC(18,2) (more than 16 digits before the decimal point).
    static std::optional<Money> parse(QStringView text);
    // As parse; malformed or out-of-range text throws AppError.
    static Money fromText(const QString& text);
    // The nearest cent to the shortest decimal that reads back as value (so 0.1 + 0.2
    // computed in binary still gives 0.30). Throws AppError for NaN, infinities and
    // out-of-range values.
    static Money fromDouble(double value);
    // A query or document value: NULL (or an invalid variant) is zero, text is parsed,
    // floating values go through fromDouble, integers are whole units. Unlike parse,
    // an amount of up to 17 digits before the point is accepted: the driver rounds
    // the largest NUMERIC(18,2) amounts up through a floating value ("1e+16").
    static Money fromVariant(const QVariant& value);

    constexpr qint64 cents() const { return cents_; }
    constexpr bool isZero() const { return cents_ == 0; }
    constexpr bool isNegative() const { return cents_ < 0; }

    // Fixed notation, two decimals, "." as decimal separator, no grouping:
    // "12345678901.23", "-1234.50", "0.00".
    QString text() const;

    // Exact; a result beyond the range of the cent counter throws AppError.
    Money operator-() const;
    Money& operator+=(Money other);
    Money& operator-=(Money other);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }

    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr std::strong_ordering operator<=>(Money, Money) = default;

private:
    static std::optional<Money> parseUpTo(QStringView text, int maxCentDigits);
    constexpr explicit Money(qint64 cents) : cents_(cents) {}
    qint64 cents_ = 0;
};

// A running total of amounts that never throws: a total beyond the range of the cent
// counter is kept as out of range (with its sign) instead, so that the line it goes
// into can say the amount does not fit its field rather than stop the run.
class MoneySum {
public:
    void add(Money amount);
    // Nothing once the total has left the range of the cent counter.
    std::optional<Money> total() const;
    bool isNegative() const;

private:
    __int128 cents_ = 0;
};

// The text the writers hand to fitNumber (see Money::text).
QString moneyText(Money amount);

// A money field: fitNumber(moneyText(amount), tamanho), the amount in cents
// zero-filled on the left, "-" first when negative.
QString moneyField(Money amount, int tamanho);

} // namespace tcezq
