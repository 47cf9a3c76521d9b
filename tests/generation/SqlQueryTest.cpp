// What the writers read from the database: fixed-length text at its declared length,
// amounts exact to the cent whatever their size and sign.
#include "QtPrinters.h"
#include "FixtureDb.h"
#include "generation/Money.h"
#include "app/SqlQuery.h"

#include <gtest/gtest.h>

using namespace tcezq;

TEST(SqlQuery, ReadsCharColumnsAtTheirLengthAndAmountsExactly)
{
    test::FixtureDb fx(QStringLiteral(
        "INSERT INTO CADCLI (ID, EMPRESA, MEXER, BLOQBANCO) VALUES (1, 1, '2014', 'S');"));
    SqlQuery q(fx.db(), QStringLiteral("SELECT BLOQBANCO, CAST('AB' AS CHAR(5)), CAST(? AS NUMERIC(18,2)) FROM CADCLI"));
    struct Case {
        const char* amount;
        qint64 cents;
    };
    const Case cases[] = {
        {"-29860089.58", -2986008958LL},
        {"12345678901.23", 1234567890123LL},
        {"-12345678901.23", -1234567890123LL},
        {"-0.01", -1},
        {"999999999999.99", 99999999999999LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        q.exec({QString::fromLatin1(c.amount)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("S"));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("AB   "));
        EXPECT_EQ(Money::fromVariant(q.value(2)).cents(), c.cents);
        EXPECT_EQ(moneyText(Money::fromVariant(q.value(2))), QString::fromLatin1(c.amount));
    }
}
