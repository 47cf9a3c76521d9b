// Running scripts on a real database: commits, metadata visible to later statements,
// the error a failing statement gives and what is rolled back then.
#include "schema/AccountingDatabase.h"
#include "FixtureDb.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>

namespace {

using tcezq::AppError;
using tcezq::test::FixtureDb;

// Counts rows on a connection of its own, so only committed rows are seen.
int committedRows(const QString& path, const QString& table)
{
    // A connection name of its own keeps this count off the fixture's transaction, so only
    // committed rows are counted.
    const QString name = tcezq::uniqueConnectionName(QStringLiteral("count"));
    // -1 is left when the count cannot be read, and then fails any comparison with a real count.
    int count = -1;
    {
        // The inner block makes the QSqlDatabase and QSqlQuery go out of scope before
        // removeDatabase, which Qt requires for a connection to be removed cleanly.
        QSqlDatabase db = tcezq::openDatabaseFile(path, name);
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next())
            count = q.value(0).toInt();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

TEST(RunSqlScript, CommitsDataAndMetadata)
{
    FixtureDb fixture;
    QSqlDatabase db = fixture.db();
    // The script covers a ';' inside a string literal, non-ASCII text and a procedure written
    // between SET TERM lines, whose body holds ';'.
    tcezq::runSqlScript(db, QStringLiteral(
                                "CREATE TABLE SCRATCH (A INTEGER, B VARCHAR(20));\n"
                                "INSERT INTO SCRATCH VALUES (1, 'um; dois');\n"
                                "INSERT INTO SCRATCH VALUES (2, 'três');\n"
                                "SET TERM ^ ;\n"
                                "CREATE PROCEDURE TWICE (X INTEGER) RETURNS (Y INTEGER) AS\n"
                                "BEGIN\n  Y = X * 2;\n  SUSPEND;\nEND^\n"
                                "SET TERM ; ^\n"));
    // Two rows seen from a separate connection shows that runSqlScript committed.
    EXPECT_EQ(committedRows(fixture.path(), QStringLiteral("SCRATCH")), 2);

    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT B FROM SCRATCH ORDER BY A")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("um; dois"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("três"));
    // The procedure created in the same script can be called here, so its metadata was committed
    // and can be seen by later statements.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Y FROM TWICE(21)")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 42);
}

TEST(RunSqlScript, FailingStatementNamesItsFirstLineAndRollsBack)
{
    FixtureDb fixture;
    QSqlDatabase db = fixture.db();
    try {
        // The first INSERT succeeds, the second names an unknown table and the third is never
        // reached.
        tcezq::runSqlScript(db, QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('001', 'A');\n"
                                               "INSERT INTO NO_SUCH_TABLE\n  VALUES (1);\n"
                                               "INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('002', 'B');\n"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        // Only the failing statement's first line is quoted: "INSERT INTO NO_SUCH_TABLE" without
        // its VALUES line, followed by the server's own error text.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro no comando SQL \"INSERT INTO NO_SUCH_TABLE\": ")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Table unknown"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("NO_SUCH_TABLE"))) << e.message().toStdString();
    }
    // Zero committed rows means the first INSERT, which ran before the failure, was rolled back
    // too.
    EXPECT_EQ(committedRows(fixture.path(), QStringLiteral("FONCODIGO")), 0);
    // The connection is usable again afterwards.
    tcezq::runSqlScript(db, QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO) VALUES ('003');"));
    // The script after the failure commits its row, so the failure left no open transaction
    // behind.
    EXPECT_EQ(committedRows(fixture.path(), QStringLiteral("FONCODIGO")), 1);
}

TEST(RunSqlScript, CommitStatementKeepsWhatCameBefore)
{
    FixtureDb fixture;
    QSqlDatabase db = fixture.db();
    // COMMIT WORK commits '001'. The repeated '001' then makes the script throw, and '002',
    // inserted after the commit, is rolled back with it.
    EXPECT_THROW(tcezq::runSqlScript(db, QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO) VALUES ('001');\n"
                                                         "COMMIT WORK;\n"
                                                         "INSERT INTO FONCODIGO (FONCODIGO) VALUES ('002');\n"
                                                         "INSERT INTO FONCODIGO (FONCODIGO) VALUES ('001');\n")),
                 AppError);
    EXPECT_EQ(committedRows(fixture.path(), QStringLiteral("FONCODIGO")), 1);
}

TEST(RunSqlScript, SkipsIsqlSettings)
{
    FixtureDb fixture;
    QSqlDatabase db = fixture.db();
    // The isql-only SET lines are skipped rather than sent, so the INSERT after them still runs
    // and commits.
    tcezq::runSqlScript(db, QStringLiteral("SET SQL DIALECT 3;\nSET NAMES WIN1252;\nSET AUTODDL ON;\n"
                                           "INSERT INTO FONCODIGO (FONCODIGO) VALUES ('001');"));
    EXPECT_EQ(committedRows(fixture.path(), QStringLiteral("FONCODIGO")), 1);
}

TEST(RunSqlScript, ClosedConnectionIsAnError)
{
    // A default-constructed QSqlDatabase is not open, and runSqlScript throws AppError for it
    // instead of running anything.
    QSqlDatabase closed;
    EXPECT_THROW(tcezq::runSqlScript(closed, QStringLiteral("SELECT 1 FROM RDB$DATABASE")), AppError);
}

} // namespace
