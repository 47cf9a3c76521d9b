// What the writers read from the database: fixed-length text at its declared length,
// amounts exact to the cent whatever their size and sign; and what a failed statement
// keeps of its context.
#include "QtPrinters.h"
#include "FixtureDb.h"
#include "generation/Money.h"
#include "app/SqlQuery.h"
#include "app/DatabaseError.h"
#include "platform/DetailLog.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QTemporaryDir>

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

// A failed statement keeps what lies behind the text a person reads: the statement,
// the engine's code and message and the connection; the detail log gets all of it
// (and never the values bound to the statement).
TEST(SqlQuery, AFailedStatementKeepsItsContextAndLogsIt)
{
    test::FixtureDb fx;
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("sub/detalhes.log"));
    DetailLog::setFile(log);
    const auto forget = qScopeGuard([] { DetailLog::setFile(QString()); });

    struct Case {
        const char* name;
        QString sql;
        QVariantList values;
    };
    const QList<Case> cases{
        {"a table that is not there", QStringLiteral("SELECT * FROM NO_SUCH_TABLE WHERE X = ?"), {}},
        {"a division by zero while rows are read", QStringLiteral("SELECT 1 / (? - ?) FROM RDB$DATABASE"),
         {734521, 734521}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSqlQuery plain(fx.db());
        const bool prepared = plain.prepare(c.sql);
        if (prepared) {
            for (int i = 0; i < c.values.size(); ++i)
                plain.bindValue(i, c.values[i]);
            if (plain.exec())
                while (plain.next()) {
                }
        }
        const QString shownBefore = plain.lastError().text();
        try {
            SqlQuery q(fx.db(), c.sql);
            q.exec(c.values);
            while (q.next()) {
            }
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), shownBefore); // what a person reads is the engine's text, as ever
            EXPECT_EQ(e.statement(), c.sql);
            EXPECT_FALSE(e.engineCode().isEmpty());
            EXPECT_FALSE(e.engineMessage().isEmpty());
            EXPECT_TRUE(e.connection().contains(fx.connectionName()));
            EXPECT_TRUE(e.connection().contains(QStringLiteral("QIBASE")));
        }
    }
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(QStringLiteral("Erro de banco de dados")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Comando: SELECT * FROM NO_SUCH_TABLE WHERE X = ?")));
    EXPECT_TRUE(text.contains(QStringLiteral("Código do banco: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Conexão: ") + fx.connectionName()));
    EXPECT_FALSE(text.contains(QStringLiteral("734521")));
}

// The log keeps to its size: a full file becomes "<file>.1" and a new one starts.
TEST(DetailLog, AFullLogMovesAsideAndANewOneStarts)
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("detalhes.log"));
    {
        QFile full(log);
        ASSERT_TRUE(full.open(QIODevice::WriteOnly));
        full.write(QByteArray(DetailLog::kMaxSize - 10, 'x'));
    }
    DetailLog::setFile(log);
    const auto forget = qScopeGuard([] { DetailLog::setFile(QString()); });
    DetailLog::record(QStringLiteral("Erro de banco de dados"), {QStringLiteral("Mensagem: m")});
    EXPECT_EQ(QFileInfo(log + QStringLiteral(".1")).size(), DetailLog::kMaxSize - 10);
    QFile fresh(log);
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fresh.readAll().endsWith("Erro de banco de dados\n    Mensagem: m\n"));
}
