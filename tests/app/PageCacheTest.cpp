// The page cache of an accounting database opened without a server: the QUBA.INI
// setting, and that the connection's cache has the size asked for.
#include "FixtureDb.h"
#include "app/AccountingConnection.h"
#include "app/IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace tcezq;

namespace {

// Runs the query and returns the first column of its first row as an int. It returns -1 when the
// query fails or yields no row, which matches neither a page count nor the expected zero, so a
// broken query fails the test.
int firstInt(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

TEST(PageCache, TheConnectionsCacheHasThePagesAskedForAndTheSizingAttachmentLeaves)
{
    // Two different sizes are used so that a cache stuck at one fixed value cannot pass both
    // rounds. Each round gets its own temporary folder and a fresh copy of the template database.
    for (const int pages : {3000, 5000}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("QUBA2014.FDB"));
        test::copyTemplateDatabase(file);
        ConnectionParams params;
        params.pageBuffers = pages;
        // The same connection name is reused in every round, so closeConnection at the end of the
        // round must free it before the next open.
        const QString name = QStringLiteral("page-cache-test");
        {
            // The handle lives only inside this block, so it is gone before closeConnection(name)
            // runs on the name.
            const QSqlDatabase db = openAccountingDatabase(name, file, params);
            EXPECT_EQ(firstInt(db, QStringLiteral("SELECT MON$PAGE_BUFFERS FROM MON$DATABASE")), pages);
            // Counts non-system attachments other than this connection. Zero means any extra
            // attachment made to set the cache size had already detached when open returned.
            EXPECT_EQ(firstInt(db, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 "
                                                  "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION")),
                      0);
        }
        closeConnection(name);
    }
}

TEST(PageCache, TheSettingIsReadFromQubaIni)
{
    struct Case {
        const char* line; // of [QUBA]
        int pages;
    };
    // The value is trimmed, so " 0 " reads as 0. Non-numeric and negative values fall back to
    // kDefaultPageBuffers, and values above kMaxPageBuffers are clamped to it.
    const Case cases[] = {
        {"", kDefaultPageBuffers},
        {"Cache_Paginas_BD=4096", 4096},
        {"Cache_Paginas_BD= 0 ", 0},                 // the engine's default
        {"Cache_Paginas_BD=muitas", kDefaultPageBuffers},
        {"Cache_Paginas_BD=-10", kDefaultPageBuffers},
        {"Cache_Paginas_BD=9999999", kMaxPageBuffers},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QUBA.INI"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // CRLF line endings with Ano first. The empty case leaves a blank line, so the key is
        // absent altogether.
        f.write(QByteArray("[QUBA]\r\nAno=2014\r\n") + c.line + "\r\n");
        f.close();
        EXPECT_EQ(ConnectionParams::fromIni(IniFile(path)).pageBuffers, c.pages) << c.line;
    }
}

} // namespace
