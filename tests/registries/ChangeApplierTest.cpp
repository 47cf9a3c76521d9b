// Saving a change log: the statements each kind of change sends, the count of
// refused changes, and the transaction around them.
#include "RegistryTestSupport.h"
#include "app/TransactionGuard.h"
#include "registries/ChangeApplier.h"

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Three units in ORGAO order. The third has a NULL NOME, so the tests can check that a row is
// still found when a column used to match it is NULL.
const QString kUnits = QStringLiteral(
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '001', '01', 'GABINETE');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '002', '01', 'FAZENDA');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '003', '01', NULL);");

// Gives the table name and three column lists. The tests show that NOME takes part in finding the
// stored row: a row whose NOME was changed in the database is refused, and a row whose NOME was
// NULL is still found.
const TableRules kRules{QStringLiteral("TABUNIDADE"),
                        {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
                         QStringLiteral("NOME")},
                        {QStringLiteral("NOME"), QStringLiteral("LEI_NUMERO")},
                        {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
                         QStringLiteral("NOME")}};

// Loads in PODER, ORGAO order, so rows 0, 1 and 2 are ORGAO 001, 002 and 003.
const QString kList =
    QStringLiteral("SELECT PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO FROM TABUNIDADE ORDER BY PODER, ORGAO");

} // namespace

TEST(ChangeApplier, UpdatesInsertsAndDeletesInOneTransaction)
{
    FixtureDb f(kUnits);
    RecordSet rows;
    rows.load(f.db(), kList);
    rows.setValue(0, "LEI_NUMERO", 120);
    // The stored NOME is NULL, so matching the row must treat NULL as equal to NULL.
    rows.setValue(2, "NOME", "OBRAS");          // found although its NOME was NULL
    rows.deleteRow(1);
    // Three loaded rows less the deleted one leave indexes 0 and 1, so the appended row gets index
    // 2.
    const int added = rows.appendRow({{"PODER", "02"}, {"ORGAO", "001"}, {"UNIDADE", "01"}, {"NOME", "CÂMARA"}});
    EXPECT_EQ(added, 2);

    const SaveResult r = saveChanges(f.db(), rows, kRules);
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.nothingToApply);
    // After a successful save the change log is cleared.
    EXPECT_FALSE(rows.hasChanges());
    EXPECT_EQ(rowsOf(f.db(), kList), QStringList({"01|001|01|GABINETE|120", "01|003|01|OBRAS|NULL",
                                                  "02|001|01|CÂMARA|NULL"}));
}

TEST(ChangeApplier, NothingToApplySucceedsWithoutTouchingTheDatabase)
{
    FixtureDb f(kUnits);
    RecordSet rows;
    rows.load(f.db(), kList);
    // Setting a column to the value it already holds records no change. The save therefore reports
    // nothingToApply and never calls the error callback.
    rows.setValue(0, "NOME", "GABINETE");   // the value it already holds
    int errors = 0;
    const SaveResult r = saveChanges(f.db(), rows, kRules, [&](const QString&) { ++errors; });
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.nothingToApply);
    EXPECT_EQ(errors, 0);
}

TEST(ChangeApplier, ARefusedChangeRollsBackTheOthersAndKeepsTheLog)
{
    FixtureDb f(kUnits);
    RecordSet rows;
    rows.load(f.db(), kList);
    rows.setValue(0, "NOME", "GABINETE DO PREFEITO");
    // Sixty-one characters exceed the NOME column, so this update fails. That gives one refused
    // change, and the accepted change to row 0 is rolled back with it.
    rows.setValue(1, "NOME", QString(61, QLatin1Char('X')));   // longer than the column
    QStringList errors;
    const SaveResult r = saveChanges(f.db(), rows, kRules, [&](const QString& m) { errors << m; });
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failed, 1);
    ASSERT_EQ(errors.size(), 1);
    // On failure the log keeps every change, including the one the database accepted, so the whole
    // save can be retried.
    EXPECT_TRUE(rows.hasChanges());
    EXPECT_EQ(rows.text(0, "NOME"), "GABINETE DO PREFEITO");
    EXPECT_EQ(rowsOf(f.db(), kList).first(), "01|001|01|GABINETE|NULL");   // rolled back
    // The test uses the fact that a new TransactionGuard constructs without throwing to show that
    // no transaction was left open.
    EXPECT_NO_THROW(TransactionGuard guard(f.db()));   // no transaction left open
}

TEST(ChangeApplier, ARowChangedByAnotherUserIsRefused)
{
    FixtureDb f(kUnits);
    RecordSet rows;
    rows.load(f.db(), kList);
    // Another writer changes NOME after the load, so the loaded row no longer matches the stored
    // one. The update is refused with rowNotFoundMessage.
    f.run("UPDATE TABUNIDADE SET NOME = 'GABINETE NOVO' WHERE ORGAO = '001';");
    rows.setValue(0, "LEI_NUMERO", 7);
    QStringList errors;
    const SaveResult r = saveChanges(f.db(), rows, kRules, [&](const QString& m) { errors << m; });
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(errors, QStringList{rowNotFoundMessage()});
}

TEST(ChangeApplier, ValuesTravelAsParameters)
{
    FixtureDb f(kUnits);
    RecordSet rows;
    rows.load(f.db(), kList);
    // Quotes and SQL text in a value are stored verbatim, and all three rows survive, because the
    // value travels as a parameter.
    rows.setValue(0, "NOME", "D'ÁGUA'; DELETE FROM TABUNIDADE; --");
    EXPECT_TRUE(saveChanges(f.db(), rows, kRules).ok());
    EXPECT_EQ(rowsOf(f.db(), kList).size(), 3);
    EXPECT_EQ(rowsOf(f.db(), kList).first(), "01|001|01|D'ÁGUA'; DELETE FROM TABUNIDADE; --|NULL");
}
