/*
 * Tests the helpers that handle decimal numbers as text. normalizedDecimalText gives canonical
 * text or a null QString, compareDecimalText orders by exact value, and addDecimalText sums
 * exactly. Because the digits stay as text, values beyond double precision, such as 18 integer
 * digits, survive unchanged.
 */
#include "platform/DecimalText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

struct NormalizeCase {
    const char* name;
    const char16_t* input;
    const char16_t* expected;   // nullptr: not a decimal number
};

class NormalizedDecimalText : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizedDecimalText, GivesCanonicalTextOrNull)
{
    const NormalizeCase& c = GetParam();
    const QString out = normalizedDecimalText(QString::fromUtf16(c.input));
    // A null expectation means the input is not a decimal number, and the result must be a null
    // QString, not just an empty one.
    if (c.expected == nullptr)
        EXPECT_TRUE(out.isNull()) << out.toStdString();
    else
        EXPECT_EQ(out, QString::fromUtf16(c.expected));
}

// The canonical form drops a plus sign and leading zeros but keeps trailing zeros. It adds a 0
// before a bare point, drops a trailing point and the sign of negative zero, and applies an
// exponent by moving the point: 12.5e-3 moves it three places left to 0.0125. A comma, a blank, a
// second point or an exponent with no digits gives null.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizedDecimalText,
    ::testing::Values(
        NormalizeCase{"money_kept_exact", u"12345678901.23", u"12345678901.23"},
        NormalizeCase{"beyond_double_precision", u"123456789012345678.99", u"123456789012345678.99"},
        NormalizeCase{"trailing_zeros_kept", u"100.50", u"100.50"},
        NormalizeCase{"integer", u"42", u"42"},
        NormalizeCase{"plus_sign_dropped", u"+7.1", u"7.1"},
        NormalizeCase{"leading_zeros_dropped", u"007.50", u"7.50"},
        NormalizeCase{"bare_fraction", u".5", u"0.5"},
        NormalizeCase{"bare_point_at_end", u"5.", u"5"},
        NormalizeCase{"negative", u"-0.01", u"-0.01"},
        NormalizeCase{"negative_zero", u"-0.00", u"0.00"},
        NormalizeCase{"zero", u"0", u"0"},
        NormalizeCase{"exponent_positive", u"1.5E3", u"1500"},
        NormalizeCase{"exponent_negative", u"12.5e-3", u"0.0125"},
        NormalizeCase{"exponent_inside_digits", u"1.2345E2", u"123.45"},
        NormalizeCase{"comma_separator", u"12,50", nullptr},
        NormalizeCase{"empty", u"", nullptr},
        NormalizeCase{"sign_only", u"-", nullptr},
        NormalizeCase{"point_only", u".", nullptr},
        NormalizeCase{"two_points", u"1.2.3", nullptr},
        NormalizeCase{"letters", u"12a", nullptr},
        NormalizeCase{"exponent_without_digits", u"1E", nullptr},
        NormalizeCase{"inner_blank", u"1 000", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Comparison is by value, so 1.5 equals 1.50 and -0 equals 0.00, and a difference in the
// nineteenth decimal still counts. Text that is not a number is expected to sort below -1000.
TEST(CompareDecimalText, OrdersByValueExactly)
{
    EXPECT_EQ(compareDecimalText(u"1.5", u"1.50"), 0);
    EXPECT_EQ(compareDecimalText(u"-0", u"0.00"), 0);
    EXPECT_LT(compareDecimalText(u"9.99", u"10"), 0);
    EXPECT_GT(compareDecimalText(u"100", u"99.999"), 0);
    EXPECT_LT(compareDecimalText(u"-100", u"-99.99"), 0);
    EXPECT_LT(compareDecimalText(u"-0.01", u"0"), 0);
    EXPECT_LT(compareDecimalText(u"12345678901.22", u"12345678901.23"), 0);
    EXPECT_GT(compareDecimalText(u"0.1000000000000000001", u"0.1"), 0);
    EXPECT_LT(compareDecimalText(u"abc", u"-1000"), 0);
}

TEST(AddDecimalText, AddsExactlyWithTheLongerFraction)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        const char16_t* sum;
    };
    // The sum keeps the longer fraction of the two operands: 99.99 plus 0.01 gives 100.00, and 12
    // plus -12.000 gives 0.000. A zero result carries no sign.
    const Case cases[] = {
        {u"100.10", u"0.125", u"100.225"},
        {u"303.33", u"0.125", u"303.455"},
        {u"0", u"0.125", u"0.125"},
        {u"99.99", u"0.01", u"100.00"},
        {u"-1.5", u"1.5", u"0.0"},
        {u"-1.5", u"0.25", u"-1.25"},
        {u"0.25", u"-1.5", u"-1.25"},
        {u"-0.5", u"-0.75", u"-1.25"},
        {u"1E3", u"0.001", u"1000.001"},
        {u"99999999999999999999.99", u"0.01", u"100000000000000000000.00"},
        {u"12", u"-12.000", u"0.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addDecimalText(c.a, c.b), QString::fromUtf16(c.sum)) << QString::fromUtf16(c.a).toStdString()
                                                                     << " + " << QString::fromUtf16(c.b).toStdString();
    // An operand that is not a number makes the sum a null QString.
    EXPECT_TRUE(addDecimalText(u"1", u"x").isNull());
}

} // namespace
