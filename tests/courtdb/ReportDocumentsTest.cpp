// Stored report documents: a waiting file is stored and renamed once the store is
// committed; a store that fails leaves the file under its own name; a malformed
// document is named in the error.
#include "ImportFixture.h"

#include "schema/AccountingDatabase.h"
#include "platform/AppError.h"
#include "courtdb/ReportDocuments.h"
#include "platform/DataPacket.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Owns a uniquely named connection to an accounting database file. On destruction it closes the
// connection and drops its own handle before removing the connection, because Qt warns about
// removing a connection that a QSqlDatabase still refers to.
class Accounting {
public:
    explicit Accounting(const QString& path) : name_(uniqueConnectionName(QStringLiteral("docs"))),
        db_(openDatabaseFile(path, name_)) {}
    ~Accounting()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return db_; }

private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace

// The stored copy and the waiting file differ only in case. exists() takes the waiting file in and
// renames it with the _IMPORTADO_ prefix, and require() then returns NOVO rather than the stored
// VELHO.
TEST(ReportDocuments, WaitingFileReplacesTheStoredCopyAndIsRenamed)
{
    ImportFixture f;
    f.store(QStringLiteral("RREO_ANEXO07.XML"), document({"nome:string"}, {{"VELHO"}}));
    f.dropFile(QStringLiteral("Rreo_Anexo07.xml"), document({"nome:string"}, {{"NOVO"}}));
    Accounting a(f.fixture().databasePath(2014));
    ReportDocuments docs(a.db(), f.dataDir());
    EXPECT_TRUE(docs.exists(QStringLiteral("Rreo_Anexo07.xml")));
    EXPECT_FALSE(QFile::exists(f.dataDir() + QStringLiteral("Rreo_Anexo07.xml")));
    EXPECT_TRUE(QFile::exists(f.dataDir() + QStringLiteral("_IMPORTADO_Rreo_Anexo07.xml")));
    const MemTable t = docs.require(QStringLiteral("RREO_ANEXO07.XML"));
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.value(0, QStringLiteral("nome")).toString(), QStringLiteral("NOVO"));
    EXPECT_FALSE(docs.exists(QStringLiteral("RREO_ANEXO99.XML")));
}

TEST(ReportDocuments, FailedStoreKeepsTheFileUnderItsName)
{
    ImportFixture f;
    // A name longer than the table's key takes.
    const QString name = QString(120, QLatin1Char('X')) + QStringLiteral(".XML");
    f.dropFile(name, document({"nome:string"}, {{"NOVO"}}));
    Accounting a(f.fixture().databasePath(2014));
    ReportDocuments docs(a.db(), f.dataDir());
    // The store fails inside exists() itself and is thrown as an AppError. The checks after it
    // show the rename is skipped, so the file can be taken in again.
    try {
        docs.exists(name);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível guardar o documento ")))
            << e.message().toStdString();
    }
    EXPECT_TRUE(QFile::exists(f.dataDir() + name));
    EXPECT_FALSE(QFile::exists(f.dataDir() + QStringLiteral("_IMPORTADO_") + name));
}

TEST(ReportDocuments, CutShortDocumentIsNamed)
{
    ImportFixture f;
    QByteArray bytes = DataPacket::write(document({"nome:string"}, {{"NOVO"}}));
    // Cutting 20 bytes off a valid packet leaves a malformed document. The run fails, and its
    // error must name the file.
    bytes.chop(20);
    {
        QFile file(f.dataDir() + QStringLiteral("RREO_ANEXO07.XML"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ImportRun r;
    r.imports = {QStringLiteral("07")};
    r.answers = {true};
    const ImportOutcome o = f.run(r);
    EXPECT_EQ(o.result.outcome, RunOutcome::Failed);
    EXPECT_TRUE(o.result.error.contains(QStringLiteral("RREO_ANEXO07.XML"))) << o.result.error.toStdString();
}
