// An accounting database reached through a Firebird server ("host/port:path"), the
// way a real installation opens it: a private Firebird 3 SuperServer on loopback,
// started for this program and stopped at its end.
#include "FirebirdServer.h"
#include "FixtureDb.h"

#include "app/AccountingConnection.h"
#include "platform/AppError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace tcezq {
namespace {

const QString kRemote = QStringLiteral("remote");

class RemoteServer : public ::testing::Test {
protected:
    // One server and one accounting database for the tests of the suite.
    static void SetUpTestSuite()
    {
        setUpError_ = new QString;
        server_ = std::make_unique<test::FirebirdServer>();
        if (!server_->start(setUpError_)) {
            *setUpError_ = QStringLiteral("the Firebird server could not be started: ") + *setUpError_;
            server_.reset();
            return;
        }
        databasePath_ = new QString(server_->dataFolder() + QStringLiteral("/QUBA2014.FDB"));
        try {
            // A copy of the shared template: building the schema takes far longer than
            // the rest of this program.
            test::copyTemplateDatabase(*databasePath_);
            fillClientRecord(*databasePath_);
        } catch (const AppError& e) {
            *setUpError_ = QStringLiteral("the test database could not be prepared: ") + e.message();
            server_.reset();
        }
    }

    static void TearDownTestSuite()
    {
        closeConnection(kRemote);
        server_.reset();
        delete databasePath_;
        databasePath_ = nullptr;
        delete setUpError_;
        setUpError_ = nullptr;
    }

    void SetUp() override { ASSERT_TRUE(server_) << setUpError_->toStdString(); }
    void TearDown() override { closeConnection(kRemote); }

    // The client record is written through this process's embedded engine, which
    // lets go of the file before the server opens it: a database file is only ever
    // open in one engine at a time.
    static void fillClientRecord(const QString& path)
    {
        const QString name = QStringLiteral("local-fill");
        {
            QSqlDatabase db = openAccountingDatabase(name, path, ConnectionParams{});
            if (!db.transaction())
                throw AppError(db.lastError().text());
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("DELETE FROM CADCLI"))
                || !query.prepare(QStringLiteral("INSERT INTO CADCLI (EMPRESA, MEXER, CGC, CLNT1, CID, EST) "
                                                 "VALUES (?, ?, ?, ?, ?, ?)")))
                throw AppError(query.lastError().text());
            query.addBindValue(1);
            query.addBindValue(QStringLiteral("2014"));
            query.addBindValue(QStringLiteral("12.345.678/0001-90"));
            query.addBindValue(QStringLiteral("Prefeitura Municipal de São João do Vale Quieto"));
            query.addBindValue(QStringLiteral("São João do Vale Quieto"));
            query.addBindValue(QStringLiteral("ZQ"));
            if (!query.exec())
                throw AppError(query.lastError().text());
            if (!db.commit())
                throw AppError(db.lastError().text());
        }
        closeConnection(name);
    }

    static QString remoteName() { return server_->remoteName(*databasePath_); }

    static std::unique_ptr<test::FirebirdServer> server_;
    static QString* databasePath_;
    static QString* setUpError_;
};

std::unique_ptr<test::FirebirdServer> RemoteServer::server_;
QString* RemoteServer::databasePath_ = nullptr;
QString* RemoteServer::setUpError_ = nullptr;

TEST_F(RemoteServer, ReadsTheClientRecordThroughTheServer)
{
    QSqlDatabase db;
    try {
        db = openAccountingDatabase(kRemote, remoteName(), ConnectionParams{});
    } catch (const AppError& e) {
        FAIL() << "opening " << remoteName().toStdString() << ": " << e.what();
    }
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT EMPRESA, MEXER, CGC, CLNT1, CID, EST FROM CADCLI")))
        << query.lastError().text().toStdString();
    ASSERT_TRUE(query.next()) << query.lastError().text().toStdString();
    EXPECT_EQ(query.value(0).toInt(), 1);
    EXPECT_EQ(query.value(1).toString().toStdString(), "2014");
    EXPECT_EQ(query.value(2).toString().toStdString(), "12.345.678/0001-90");
    EXPECT_EQ(query.value(3).toString().toStdString(), "Prefeitura Municipal de São João do Vale Quieto");
    EXPECT_EQ(query.value(4).toString().toStdString(), "São João do Vale Quieto");
    EXPECT_EQ(query.value(5).toString().toStdString(), "ZQ");
    EXPECT_FALSE(query.next());

    // The attachment really is the server's, over TCP, as the product's user.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT MON$REMOTE_PROTOCOL, MON$REMOTE_ADDRESS, MON$USER "
                                          "FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")))
        << query.lastError().text().toStdString();
    ASSERT_TRUE(query.next()) << query.lastError().text().toStdString();
    EXPECT_EQ(query.value(0).toString().trimmed().toStdString(), "TCPv4");
    // address/port of this process's end of the connection
    EXPECT_TRUE(query.value(1).toString().startsWith(QStringLiteral("127.0.0.1/")))
        << query.value(1).toString().toStdString();
    EXPECT_EQ(query.value(2).toString().trimmed().toStdString(), "TVLQUBA8");
}

// A connection the server refuses becomes an AppError with the server's words; no
// connection is left behind and the server goes on serving.
struct RefusedCase {
    const char* name;
    const char* user;
    const char* password;
    const char* fileName;          // in the server's data folder
    const char* expectedMessage;   // <path> stands for the database path
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RemoteServerRefuses : public RemoteServer, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RemoteServerRefuses, WithAnAppErrorAndKeepsServing)
{
    const RefusedCase& c = GetParam();
    ConnectionParams params;
    params.user = QString::fromUtf8(c.user);
    params.password = QString::fromUtf8(c.password);
    const QString path = server_->dataFolder() + QLatin1Char('/') + QString::fromUtf8(c.fileName);

    try {
        openAccountingDatabase(kRemote, server_->remoteName(path), params);
        FAIL() << "the server accepted the connection";
    } catch (const AppError& e) {
        QString expected = QString::fromUtf8(c.expectedMessage);
        expected.replace(QStringLiteral("<path>"), path);
        EXPECT_EQ(e.message().toStdString(), expected.toStdString());
    }
    EXPECT_FALSE(QSqlDatabase::contains(kRemote));

    try {
        QSqlDatabase db = openAccountingDatabase(kRemote, remoteName(), ConnectionParams{});
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT MEXER FROM CADCLI"))) << query.lastError().text().toStdString();
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString().toStdString(), "2014");
    } catch (const AppError& e) {
        FAIL() << "the server no longer serves the product's user: " << e.what();
    }
}

const char kNotDefined[] = "Your user name and password are not defined. Ask your database administrator to set up "
                           "a Firebird login. Error opening database";
const char kNoFile[] = "I/O error during \"open\" operation for file \"<path>\" - Error while trying to open file - "
                       "No such file or directory Error opening database";

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteServerRefuses,
    ::testing::Values(RefusedCase{"WrongPassword", "TVLQUBA8", "errada", "QUBA2014.FDB", kNotDefined},
                      RefusedCase{"EmptyPassword", "TVLQUBA8", "", "QUBA2014.FDB", kNotDefined},
                      RefusedCase{"UnknownUser", "NINGUEM", "kuzo", "QUBA2014.FDB", kNotDefined},
                      RefusedCase{"MissingDatabaseFile", "TVLQUBA8", "kuzo", "QUBA2099.FDB", kNoFile}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tcezq
