/*
 * Tests Money, an amount held as a whole count of cents. The tests cover reading it from database
 * text, query values and doubles, exact arithmetic that throws AppError on overflow, and the text
 * forms moneyText and moneyField produce. Money::parse reports bad text as an empty optional,
 * while Money::fromText throws AppError on the same input. Every valid case checks that both
 * agree. The last test ties moneyField to fitNumber over moneyText, so the field form of an amount
 * is its cents digits fitted to a width.
 */
#include "generation/Money.h"

#include "QtPrinters.h"
#include "platform/AppError.h"
#include "generation/FieldRoutines.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <limits>

using namespace tcezq;

namespace {

// Rounding goes to whole cents, half away from zero. For example, "12.3450" becomes 1235 and
// "-0.005" becomes -1. Exponents are scaled first, so "125e-2" becomes 125 cents. A comma works as
// the decimal point. Empty or blank text reads as zero.
TEST(Money, ParsesExactDatabaseText)
{
    struct Case {
        const char* name;
        QString text;
        qint64 cents;
        QString moneyText;
    };
    const Case cases[] = {
        {"eleven digits before the point", "12345678901.23", 1234567890123LL, "12345678901.23"},
        {"negative with one decimal", "-1234.5", -123450, "-1234.50"},
        {"zero", "0", 0, "0.00"},
        {"empty text", "", 0, "0.00"},
        {"blanks only", "   ", 0, "0.00"},
        {"fifteen digits before the point", "999999999999999.99", 99999999999999999LL,
         "999999999999999.99"},
        {"largest NUMERIC(18,2)", "9999999999999999.99", 999999999999999999LL,
         "9999999999999999.99"},
        {"one billion keeps its cents", "1000000000.01", 100000000001LL, "1000000000.01"},
        {"from 1e11 still fixed notation", "100000000000", 10000000000000LL, "100000000000.00"},
        {"comma as decimal separator", "1234,56", 123456, "1234.56"},
        {"one cent", "0.01", 1, "0.01"},
        {"negative cents only", "-0.05", -5, "-0.05"},
        {"negative zero", "-0.00", 0, "0.00"},
        {"explicit plus", "+7", 700, "7.00"},
        {"leading zeros", "000123.40", 12340, "123.40"},
        {"no digits after the point", "15.", 1500, "15.00"},
        {"no digits before the point", ".5", 50, "0.50"},
        {"surrounding blanks", " 42.10 ", 4210, "42.10"},
        {"four decimals, rounds down", "12.3449", 1234, "12.34"},
        {"four decimals, exact half rounds away from zero", "12.3450", 1235, "12.35"},
        {"negative half rounds away from zero", "-0.005", -1, "-0.01"},
        {"below half a cent", "0.0049999", 0, "0.00"},
        {"exponent", "1.5E+3", 150000, "1500.00"},
        {"negative exponent", "125e-2", 125, "1.25"},
        {"large exponent within range", "1.2345678901234E+15", 123456789012340000LL,
         "1234567890123400.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto money = Money::parse(c.text);
        ASSERT_TRUE(money.has_value());
        EXPECT_EQ(money->cents(), c.cents);
        EXPECT_EQ(moneyText(*money), c.moneyText);
        // fromText must give the very amount that parse gave, so the throwing and non-throwing
        // paths cannot drift apart.
        EXPECT_EQ(Money::fromText(c.text), *money);
    }
}

TEST(Money, RejectsMalformedAndOutOfRangeText)
{
    // Rejected text includes a comma used beside a point, blanks or signs inside the number, and
    // hex. Seventeen digits before the point ("10000000000000000.00", "1e17") is one more than the
    // largest NUMERIC(18,2), so it is also rejected.
    const char* cases[] = {"abc", "1.2.3", "-", "+", ".", "1e", "12a", "1 234", "1,234.56",
                           "--1", "10000000000000000.00", "1e17", "0x10"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Money::parse(QString::fromLatin1(text)).has_value());
        EXPECT_THROW(Money::fromText(QString::fromLatin1(text)), AppError);
    }
    // The AppError message quotes the offending text, here "12a", inside the Portuguese "Valor
    // inválido".
    try {
        Money::fromText(QStringLiteral("12a"));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Valor inválido: \"12a\""));
    }
}

// Exponents far beyond any cent range neither throw nor overflow when the mantissa is zero.
// "1e-400" is so small that it rounds to zero cents.
TEST(Money, ZeroMantissaIsZeroWhateverTheExponent)
{
    EXPECT_EQ(Money::fromText(QStringLiteral("0e400")), Money());
    EXPECT_EQ(Money::fromText(QStringLiteral("1e-400")), Money());
}

// Null variants, including a null QString variant, read as zero. Integer variants count whole
// units, so 25 becomes 2500 cents and -3 becomes -300. A double 1234.56 gives exactly 123456
// cents.
TEST(Money, ReadsQueryValues)
{
    EXPECT_EQ(Money::fromVariant(QVariant()), Money());
    EXPECT_EQ(Money::fromVariant(QVariant(QMetaType(QMetaType::QString))), Money());
    EXPECT_EQ(Money::fromVariant(QVariant(QStringLiteral("12345678901.23"))).cents(),
              1234567890123LL);
    EXPECT_EQ(Money::fromVariant(QVariant(qlonglong(25))).cents(), 2500);
    EXPECT_EQ(Money::fromVariant(QVariant(-3)).cents(), -300);
    EXPECT_EQ(Money::fromVariant(QVariant(1234.56)).cents(), 123456);
    EXPECT_THROW(Money::fromVariant(QVariant(QStringLiteral("x"))), AppError);
    // The driver hands 9999999999999999.99 over rounded up through a floating value:
    // kept (one digit beyond NUMERIC(18,2)), not a stop of the run.
    EXPECT_EQ(Money::fromVariant(QVariant(QStringLiteral("1e+16"))).cents(), 1000000000000000000LL);
    EXPECT_EQ(Money::fromVariant(QVariant(-1e16)).cents(), -1000000000000000000LL);
    // Anything past 10^16 units still throws on the variant path, whether written with an exponent
    // or as digits.
    EXPECT_THROW(Money::fromVariant(QVariant(QStringLiteral("1e+17"))), AppError);
    EXPECT_THROW(Money::fromVariant(QVariant(QStringLiteral("99999999999999999.99"))), AppError);
    EXPECT_THROW(Money::fromText(QStringLiteral("1e+16")), AppError);
}

TEST(Money, FromDoubleTakesTheShortestDecimal)
{
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"binary sum 0.1 + 0.2", 0.1 + 0.2, "0.30"},
        {"a billion with cents", 1234567890.12, "1234567890.12"},
        {"1e11 in fixed notation", 1e11, "100000000000.00"},
        {"binary value just below a half cent", 2.675, "2.68"},
        {"negative", -1234.5, "-1234.50"},
        {"zero", 0.0, "0.00"},
        {"negative zero", -0.0, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(moneyText(Money::fromDouble(c.value)), QString::fromLatin1(c.text));
    }
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::quiet_NaN()), AppError);
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::infinity()), AppError);
    EXPECT_THROW(Money::fromDouble(1e20), AppError);
}

TEST(Money, SumsManyCentsWithoutDrift)
{
    const Money cent = Money::fromText(QStringLiteral("0.01"));
    Money total;
    double binary = 0;
    for (int i = 0; i < 1000000; ++i) {
        total += cent;
        binary += 0.01;
    }
    EXPECT_EQ(moneyText(total), QStringLiteral("10000.00"));
    // The binary sum drifts away from the exact amount; the exact one does not.
    EXPECT_NE(binary, 10000.0);

    // Ten times 0.10 must equal one unit exactly, which a binary sum of tenths would not promise.
    Money tenths;
    for (int i = 0; i < 10; ++i)
        tenths += Money::fromText(QStringLiteral("0.10"));
    EXPECT_EQ(tenths, Money::fromText(QStringLiteral("1")));
}

// Worked values: 12345678901.23 + (-1234.50) = 12345677666.73, and the difference is
// 12345680135.73. Negating zero still prints "0.00". "-5,50" with a comma equals -550 cents.
TEST(Money, AddsSubtractsNegatesAndComparesExactly)
{
    const Money a = Money::fromText(QStringLiteral("12345678901.23"));
    const Money b = Money::fromText(QStringLiteral("-1234.5"));
    EXPECT_EQ(moneyText(a + b), QStringLiteral("12345677666.73"));
    EXPECT_EQ(moneyText(a - b), QStringLiteral("12345680135.73"));
    EXPECT_EQ(moneyText(b - a), QStringLiteral("-12345680135.73"));
    EXPECT_EQ(moneyText(-b), QStringLiteral("1234.50"));
    EXPECT_EQ(moneyText(-Money()), QStringLiteral("0.00"));
    EXPECT_EQ(a - a, Money());
    EXPECT_TRUE((a - a).isZero());
    EXPECT_TRUE(b.isNegative());
    EXPECT_FALSE(a.isNegative());
    EXPECT_LT(b, Money());
    EXPECT_GT(a, b);
    EXPECT_LT(Money::fromText(QStringLiteral("0.01")), Money::fromText(QStringLiteral("0.02")));
    EXPECT_EQ(Money::fromCents(-550), Money::fromText(QStringLiteral("-5,50")));

    Money c = a;
    c -= a;
    c -= Money::fromCents(1);
    EXPECT_EQ(moneyText(c), QStringLiteral("-0.01"));
}

// Sums past the qint64 ends throw AppError instead of wrapping. Negating the least value throws
// because its magnitude is one more than the largest value.
TEST(Money, OverflowOfTheCentCounterThrows)
{
    const Money most = Money::fromCents(std::numeric_limits<qint64>::max());
    const Money least = Money::fromCents(std::numeric_limits<qint64>::min());
    EXPECT_THROW(most + Money::fromCents(1), AppError);
    EXPECT_THROW(least - Money::fromCents(1), AppError);
    EXPECT_THROW(-least, AppError);
    Money m = most;
    EXPECT_THROW(m += Money::fromCents(1), AppError);
    // A failed += must leave the left operand as it was.
    EXPECT_EQ(m, most); // unchanged after the failed sum
    // moneyText can format the full counter range, which goes past what parse accepts.
    EXPECT_EQ(moneyText(least), QStringLiteral("-92233720368547758.08"));
}

// A field is the cents digits with no point, zero-filled to the width, with any minus sign in the
// first place. For example, -5.50 at width 14 gives "-" then "0000000000550". When the digits do
// not fit, fitNumber returns them whole: 99999999999999999 is 17 characters at width 14.
TEST(Money, MoneyFieldIsTheAmountInCentsThroughFitNumber)
{
    struct Case {
        const char* name;
        const char* amount;
        int width;
        const char* field;
    };
    const Case cases[] = {
        {"eleven digits at 14", "12345678901.23", 14, "01234567890123"},
        {"negative at 14", "-5.50", 14, "-0000000000550"},
        {"negative with one decimal at 14", "-1234.5", 14, "-0000000123450"},
        {"zero at 14", "0", 14, "00000000000000"},
        {"empty at 14", "", 14, "00000000000000"},
        {"ordinary at 14", "1234.56", 14, "00000000123456"},
        {"fifteen digits overflow width 14 whole", "999999999999999.99", 14, "99999999999999999"},
        {"eleven digits at 18", "12345678901.23", 18, "000001234567890123"},
        {"fifteen digits at 18", "999999999999999.99", 18, "099999999999999999"},
        {"negative at 18", "-1234.50", 18, "-00000000000123450"},
        {"billion keeps its cents", "1000000000.01", 14, "00100000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Money m = Money::fromText(QString::fromLatin1(c.amount));
        EXPECT_EQ(moneyField(m, c.width), QString::fromLatin1(c.field));
        // moneyField must match fitNumber applied to moneyText, so both routes stay the same.
        EXPECT_EQ(fitNumber(moneyText(m), c.width), QString::fromLatin1(c.field));
    }
}

} // namespace
