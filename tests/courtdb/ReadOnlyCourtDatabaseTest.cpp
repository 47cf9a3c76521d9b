// A court database that may not be written says what to do; any other refusal gives the
// database's own words and never an empty reason.
#include "platform/AppError.h"
#include "courtdb/CourtRows.h"
#include "schema/CourtDatabaseFile.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

// The court database opened the way the engine opens a file it may not write (a
// read-only file, folder or medium: as the test may run with every permission, the
// connection itself is made read-only).
class ReadOnlyCourt {
public:
    explicit ReadOnlyCourt(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
    }
    ~ReadOnlyCourt() { QSqlDatabase::removeDatabase(kName); }
    QSqlDatabase db() const { return QSqlDatabase::database(kName, false); }

private:
    static inline const QString kName = QStringLiteral("court-read-only");
};

QString messageOf(const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const AppError& e) {
        return e.message();
    } catch (const RowRefused& r) {
        return QStringLiteral("row refused: ") + r.reason;
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(ReadOnlyCourtDatabase, EveryWriteSaysWhatToDo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kelu.mdb"));
    createCourtDatabase(path);
    {
        ReadOnlyCourt court(path);
        const QString expected = readOnlyCourtDatabaseMessage(path);
        EXPECT_TRUE(expected.contains(path));
        EXPECT_TRUE(expected.contains(QStringLiteral("somente para leitura")));
        EXPECT_EQ(messageOf([&] {
                      courtExec(court.db(), QStringLiteral("DELETE FROM tabanexo16campos WHERE campo = ?"), {1});
                  }),
                  expected);
        EXPECT_EQ(messageOf([&] {
                      CourtInsert insert(court.db(), QStringLiteral("tabanexo16campos"), {QStringLiteral("campo")});
                      insert.insert({999}, QStringLiteral("campo 999"));
                  }),
                  expected);
        // Reading still works.
        EXPECT_EQ(messageOf([&] { courtExec(court.db(), QStringLiteral("SELECT COUNT(*) FROM tabanexo16campos")); }),
                  QStringLiteral("<no error>"));
        // Another refusal keeps the database's words and the statement.
        const QString other = messageOf([&] { courtExec(court.db(), QStringLiteral("SELECT * FROM semtabela")); });
        EXPECT_TRUE(other.startsWith(QStringLiteral("Erro no banco do Kelu:\n"))) << other.toStdString();
        EXPECT_TRUE(other.contains(QStringLiteral("semtabela"))) << other.toStdString();
        EXPECT_FALSE(other.contains(QStringLiteral("Erro no banco do Kelu:\n\n"))) << other.toStdString();
    }
}
