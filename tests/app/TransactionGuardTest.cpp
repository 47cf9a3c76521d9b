// The transaction guard when the commit itself fails: the error reaches the caller and
// nothing of the transaction stays behind. SQLite with deferred foreign keys refuses a
// commit that would leave a child row without its parent, which is such a failure.
#include "app/TransactionGuard.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace tcezq;

namespace {

bool run(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

int count(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

TEST(TransactionGuard, AFailedCommitThrowsAndLeavesNothingOfTheTransaction)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("guard-failed-commit");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir.filePath(QStringLiteral("guard.db")));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(run(db, QStringLiteral("PRAGMA foreign_keys = ON")));
        ASSERT_TRUE(run(db, QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)")));
        ASSERT_TRUE(run(db, QStringLiteral("CREATE TABLE child (id INTEGER PRIMARY KEY, "
                                           "parent INTEGER REFERENCES parent(id))")));
        ASSERT_TRUE(run(db, QStringLiteral("CREATE TABLE other (id INTEGER PRIMARY KEY)")));

        {
            TransactionGuard guard(db);
            ASSERT_TRUE(run(db, QStringLiteral("PRAGMA defer_foreign_keys = ON")));
            ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO other (id) VALUES (1)")));
            ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO child (id, parent) VALUES (1, 99)")));
            EXPECT_THROW(guard.commit(), AppError);
            EXPECT_FALSE(guard.active());
        }
        // Both rows went with the refused commit, and the connection takes a new
        // transaction.
        EXPECT_EQ(count(db, QStringLiteral("child")), 0);
        EXPECT_EQ(count(db, QStringLiteral("other")), 0);
        TransactionGuard next(db);
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO other (id) VALUES (2)")));
        next.commit();
        EXPECT_EQ(count(db, QStringLiteral("other")), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace
