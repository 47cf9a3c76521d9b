// Amounts in cents shown in reais: thousands grouped, cents always two digits, the
// sign of a difference always shown.
#include "archive/ReaisText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tcezq::archive;

namespace {

TEST(ReaisText, GroupsThousandsAndKeepsTwoCentDigits)
{
    const struct {
        qint64 cents;
        const char* plain;
        const char* difference;
    } cases[] = {
        {0, "0,00", "0,00"},
        {5, "0,05", "+0,05"},
        {-50, "-0,50", "-0,50"},
        {99999, "999,99", "+999,99"},
        {100000, "1.000,00", "+1.000,00"},
        {123456, "1.234,56", "+1.234,56"},
        {-123456789012, "-1.234.567.890,12", "-1.234.567.890,12"},
        {std::numeric_limits<qint64>::min(), "-92.233.720.368.547.758,08", "-92.233.720.368.547.758,08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reaisText(c.cents), QString::fromUtf8(c.plain)) << c.cents;
        EXPECT_EQ(signedReaisText(c.cents), QString::fromUtf8(c.difference)) << c.cents;
    }
}

} // namespace
