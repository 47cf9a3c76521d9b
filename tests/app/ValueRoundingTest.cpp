// Rounding of an amount before it goes into the court's database.
#include "app/ValueRounding.h"

#include <gtest/gtest.h>

using namespace tcezq;

TEST(ValueRounding, FixedNotationAtEighteenDigits)
{
    struct Case {
        int decimals;
        double value;
        double expected;
    };
    const Case cases[] = {
        {2, 1234.5678, 1234.57},
        {2, 0.004, 0.0},
        {2, -1234.567, -1234.57},
        {0, 2.4, 2.0},
        {4, 12.345678, 12.3457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(roundTo(c.decimals, c.value), c.expected);
    }
}
