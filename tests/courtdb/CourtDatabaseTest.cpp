// Opening the court database by what the file is, not by its name.
#include "schema/CourtDatabaseFile.h"
#include "app/AppError.h"
#include "courtdb/CourtDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tcezq;

namespace {

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(CourtDatabase, KindByTheFirstBytes)
{
    QTemporaryDir dir;
    const QString sqlite = dir.filePath(QStringLiteral("Kelu.mdb"));
    createCourtDatabase(sqlite);
    const QByteArray jet = QByteArray("\x00\x01\x00\x00", 4) + "Standard Jet DB" + QByteArray(64, '\0');
    const QByteArray ace = QByteArray("\x00\x01\x00\x00", 4) + "Standard ACE DB" + QByteArray(64, '\0');
    EXPECT_EQ(CourtDatabase::kindOf(sqlite), CourtFileKind::SQLite);
    EXPECT_EQ(CourtDatabase::kindOf(writeFile(dir.filePath("a.mdb"), jet)), CourtFileKind::Access);
    EXPECT_EQ(CourtDatabase::kindOf(writeFile(dir.filePath("b.accdb"), ace)), CourtFileKind::Access);
    EXPECT_EQ(CourtDatabase::kindOf(writeFile(dir.filePath("c.mdb"), "texto")), CourtFileKind::Unknown);
    EXPECT_EQ(CourtDatabase::kindOf(writeFile(dir.filePath("d.mdb"), "")), CourtFileKind::Unknown);
    EXPECT_EQ(CourtDatabase::kindOf(dir.filePath("nada.mdb")), CourtFileKind::Missing);
    // A FIFO (opening it would wait for a writer) and a folder are answered at once.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fila.mdb")).constData(), 0600), 0);
    EXPECT_EQ(CourtDatabase::kindOf(dir.filePath("fila.mdb")), CourtFileKind::Unknown);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pasta.mdb")));
    EXPECT_EQ(CourtDatabase::kindOf(dir.filePath("pasta.mdb")), CourtFileKind::Unknown);
}

TEST(CourtDatabase, OpensSQLiteAndNamesTheFileItCannotOpen)
{
    QTemporaryDir dir;
    const QString sqlite = dir.filePath(QStringLiteral("Kelu.mdb"));
    createCourtDatabase(sqlite);
    CourtDatabase court;
    court.open(sqlite);
    ASSERT_TRUE(court.isOpen());
    {
        QSqlQuery q(court.db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM tabanexo16campos")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 39);
    }
    court.close();
    EXPECT_FALSE(court.isOpen());

    const QString access = writeFile(dir.filePath(QStringLiteral("Access.mdb")),
                                     QByteArray("\x00\x01\x00\x00", 4) + "Standard Jet DB" + QByteArray(64, '\0'));
    try {
        court.open(access);
        FAIL() << "opened";
    } catch (const AppError& e) {
        // This machine has no Access ODBC driver.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("O banco do Kelu %1 é um arquivo do Access").arg(access)))
            << e.message().toStdString();
    }
    EXPECT_FALSE(court.isOpen());
}
