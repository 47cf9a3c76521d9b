// The sort expression for the order a table keeps its rows in gives the rows in the
// order a statement without ORDER BY meets them, also past the first 256 rows, where
// the engine's row key as it is would sort row 256 before row 1.
#include "FixtureDb.h"
#include "QtPrinters.h"
#include "app/SqlQuery.h"
#include "generation/writers/StorageOrder.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

QList<int> items(const QSqlDatabase& db, const QString& sql)
{
    SqlQuery q(db, sql);
    q.streamRows();
    q.exec();
    QList<int> out;
    while (q.next())
        out.append(q.value(0).toInt());
    return out;
}

} // namespace

TEST(StorageOrder, SortsRowsAsTheTableKeepsThem)
{
    // 3,000 items stored in an order that is neither their number's nor its reverse
    // (7 and 3,000 share no factor, so every number comes once), over several pages.
    test::FixtureDb fx(QStringLiteral(
        "INSERT INTO CADLIC (NUMLIC) VALUES (1);"
        "INSERT INTO DESFOR (CODIF) VALUES (1);"
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN "
        "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, DESCRICAO) VALUES (1, 1, MOD(:I * 7, 3000), 1, "
        "LPAD('', 150, 'X')); I = I + 1; END END^"
        "SET TERM ; ^"));
    const QList<int> natural = items(fx.db(), QStringLiteral("SELECT ITEM FROM CADPRO"));
    ASSERT_EQ(natural.size(), 3000);
    ASSERT_EQ(natural.mid(0, 3), (QList<int>{0, 7, 14}));

    const QString sorted = QStringLiteral("SELECT I.ITEM FROM CADPRO I ORDER BY ") + storageOrder(QStringLiteral("I"));
    EXPECT_EQ(items(fx.db(), sorted), natural);
    // Through an index too: the rows of one key come as they are kept.
    const QString byKey = QStringLiteral("SELECT I.ITEM FROM CADPRO I WHERE I.NUMLIC = 1 AND I.CODIF = 1");
    EXPECT_EQ(items(fx.db(), byKey), natural);
}
