// Opening the court database by what the file is, not by its name.
#include "schema/CourtDatabaseFile.h"
#include "platform/AppError.h"
#include "courtdb/CourtDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tcezq;

namespace {

// Writes the bytes and returns the path, so the call can be passed straight to kindOf. The
// contents decide the kind; the names and extensions given here do not.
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
    // The SQLite court database gets an Access-style .mdb name, so kindOf has to read what is
    // inside.
    const QString sqlite = dir.filePath(QStringLiteral("Kelu.mdb"));
    createCourtDatabase(sqlite);
    // Four leading bytes, the engine's signature text, then zero padding. The ACE header below
    // differs only in the signature.
    const QByteArray jet = QByteArray("\x00\x01\x00\x00", 4) + "Standard Jet DB" + QByteArray(64, '\0');
    const QByteArray ace = QByteArray("\x00\x01\x00\x00", 4) + "Standard ACE DB" + QByteArray(64, '\0');
    EXPECT_EQ(CourtDatabase::kindOf(sqlite), CourtFileKind::SQLite);
    EXPECT_EQ(CourtDatabase::kindOf(writeFile(dir.filePath("a.mdb"), jet)), CourtFileKind::Access);
    EXPECT_EQ(CourtDatabase::kindOf(writeFile(dir.filePath("b.accdb"), ace)), CourtFileKind::Access);
    // Text and an empty file both give Unknown; Missing is kept for a path where nothing exists.
    EXPECT_EQ(CourtDatabase::kindOf(writeFile(dir.filePath("c.mdb"), "texto")), CourtFileKind::Unknown);
    EXPECT_EQ(CourtDatabase::kindOf(writeFile(dir.filePath("d.mdb"), "")), CourtFileKind::Unknown);
    EXPECT_EQ(CourtDatabase::kindOf(dir.filePath("nada.mdb")), CourtFileKind::Missing);
    // A FIFO (opening it would wait for a writer) and a folder are answered at once.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fila.mdb")).constData(), 0600), 0);
    EXPECT_EQ(CourtDatabase::kindOf(dir.filePath("fila.mdb")), CourtFileKind::Unknown);
    // A folder with an .mdb name, which cannot be read as a file.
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
        // A new court database holds 39 rows here, one per Annex 16 field.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM tabanexo16campos")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 39);
    }
    // close leaves isOpen false, and the same object is then reused for the Access file.
    court.close();
    EXPECT_FALSE(court.isOpen());

    const QString access = writeFile(dir.filePath(QStringLiteral("Access.mdb")),
                                     QByteArray("\x00\x01\x00\x00", 4) + "Standard Jet DB" + QByteArray(64, '\0'));
    try {
        // Opening an Access file throws an AppError whose message begins with the file and its
        // kind, and the object must stay closed afterwards.
        court.open(access);
        FAIL() << "opened";
    } catch (const AppError& e) {
        // This machine has no Access ODBC driver.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("O banco do Kelu %1 é um arquivo do Access").arg(access)))
            << e.message().toStdString();
    }
    EXPECT_FALSE(court.isOpen());
}

namespace {

// TCEZQ_KELU_ODBC set for one test, as it was afterwards.
class ChosenOdbcDriver {
public:
    // Reads the current value and whether the variable is set before overwriting it. qgetenv alone
    // returns an empty array both when the variable is unset and when it is set to empty, hence
    // had_.
    explicit ChosenOdbcDriver(const QByteArray& driver)
        : saved_(qgetenv("TCEZQ_KELU_ODBC")), had_(qEnvironmentVariableIsSet("TCEZQ_KELU_ODBC"))
    {
        qputenv("TCEZQ_KELU_ODBC", driver);
    }
    ~ChosenOdbcDriver()
    {
        // Puts back the earlier value, or removes the variable if it had none, so the chosen
        // driver does not carry over into later tests.
        if (had_)
            qputenv("TCEZQ_KELU_ODBC", saved_);
        else
            qunsetenv("TCEZQ_KELU_ODBC");
    }

private:
    QByteArray saved_;
    bool had_;
};

} // namespace

// The ODBC route for real: unixODBC's driver manager, the SQLite ODBC driver, Qt's QODBC,
// a connection string without a data source name; a transaction undone and one kept.
TEST(CourtDatabase, OpensThroughTheChosenOdbcDriver)
{
    QTemporaryDir dir;
    const QString sqlite = dir.filePath(QStringLiteral("Kelu.mdb"));
    createCourtDatabase(sqlite);
    // With the variable set, open goes through QODBC using the named driver.
    ChosenOdbcDriver chosen("SQLite3");
    CourtDatabase court;
    court.open(sqlite);
    ASSERT_TRUE(court.isOpen());
    QSqlDatabase db = court.db();
    EXPECT_EQ(db.driverName(), QStringLiteral("QODBC"));
    // The database name is a connection string built from the driver and the file path; only its
    // start is checked.
    EXPECT_TRUE(db.databaseName().startsWith(QStringLiteral("Driver={SQLite3};Database=%1;").arg(sqlite)))
        << db.databaseName().toStdString();
    const QString insert = QStringLiteral("INSERT INTO TABANEXO05MOVIMENTO (BimReferencia, campo, bimatual) VALUES (?, ?, ?)");
    // The first pass inserts campo 1 and rolls back, the second inserts campo 2 and commits. The
    // select afterwards must find only campo 2.
    for (const bool keep : {false, true}) {
        ASSERT_TRUE(db.transaction());
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(insert));
        q.addBindValue(QStringLiteral("201406"));
        q.addBindValue(keep ? 2 : 1);
        // bimatual is bound as text and must read back as the number 1234.56.
        q.addBindValue(QStringLiteral("1234.56"));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_TRUE(keep ? db.commit() : db.rollback());
    }
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT campo, bimatual FROM TABANEXO05MOVIMENTO WHERE BimReferencia = '201406'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 1234.56);
    EXPECT_FALSE(q.next());
}

TEST(CourtDatabase, ChosenOdbcDriverThatIsNotThereIsNamed)
{
    QTemporaryDir dir;
    const QString sqlite = dir.filePath(QStringLiteral("Kelu.mdb"));
    createCourtDatabase(sqlite);
    // A driver name that no ODBC setup knows, so open fails while looking for it.
    ChosenOdbcDriver chosen("Driver Que Nao Existe");
    CourtDatabase court;
    try {
        court.open(sqlite);
        FAIL() << "opened";
    } catch (const AppError& e) {
        // The message names the driver, the environment variable and the file, then a newline;
        // only that start is checked.
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("O driver ODBC \"Driver Que Nao Existe\" (TCEZQ_KELU_ODBC) não conseguiu abrir o banco do "
                           "Kelu %1:\n")
                .arg(sqlite)))
            << e.message().toStdString();
    }
    EXPECT_FALSE(court.isOpen());
}
