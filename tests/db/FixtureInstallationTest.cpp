// The throw-away installation the other test programs build on.
#include "FixtureInstallation.h"
#include "platform/AppError.h"
#include "app/IniFile.h"
#include "platform/DataPacket.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using tcezq::AppError;
using tcezq::test::FixtureInstallation;

TEST(FixtureInstallation, LaysOutFoldersIniAndBothYearsDatabases)
{
    FixtureInstallation inst(2014);
    // The program folder is the root itself. Base and tables folders end with a slash, and each
    // year's database lies under ARQ plus that year.
    EXPECT_EQ(inst.programFolder(), inst.root());
    EXPECT_EQ(inst.iniPath(), inst.root() + QStringLiteral("/QUBA.INI"));
    EXPECT_EQ(inst.baseFolder(), inst.root() + QStringLiteral("/QUBA_8/BASE/"));
    EXPECT_EQ(inst.tablesFolder(), inst.root() + QStringLiteral("/QUBA_8/TABDEF/"));
    EXPECT_EQ(inst.databasePath(2013), inst.root() + QStringLiteral("/QUBA_8/BASE/ARQ2013/QUBA2013.FDB"));
    EXPECT_TRUE(QFileInfo(inst.tablesFolder()).isDir());
    // Only the installation's year and the year before it get databases; 2012 has none.
    EXPECT_TRUE(QFileInfo(inst.databasePath(2014)).isFile());
    EXPECT_TRUE(QFileInfo(inst.databasePath(2013)).isFile());
    EXPECT_FALSE(QFileInfo::exists(inst.databasePath(2012)));

    const tcezq::IniFile ini(inst.iniPath());
    EXPECT_EQ(ini.value(QStringLiteral("QUBA"), QStringLiteral("Ano")), QStringLiteral("2014"));
    EXPECT_EQ(ini.value(QStringLiteral("QUBA"), QStringLiteral("Caminho_Base_Dados")), inst.baseFolder());

    // `setIni` writes into the QUBA section. A new key is added, an existing one is replaced, and
    // other keys such as the base path stay.
    inst.setIni(QStringLiteral("Servidor"), QStringLiteral("srv01"));
    inst.setIni(QStringLiteral("Ano"), QStringLiteral("2015"));
    const tcezq::IniFile again(inst.iniPath());
    EXPECT_EQ(again.value(QStringLiteral("QUBA"), QStringLiteral("Servidor")), QStringLiteral("srv01"));
    EXPECT_EQ(again.value(QStringLiteral("QUBA"), QStringLiteral("Ano")), QStringLiteral("2015"));
    EXPECT_EQ(again.value(QStringLiteral("QUBA"), QStringLiteral("Caminho_Base_Dados")), inst.baseFolder());
}

// Opens its own connection to the year's database under a fixed name and returns the first value
// of the first row. It gives -1 when the open or the query fails. The inner block lets the handle
// go before `removeDatabase`, and the fixed name means calls must not overlap.
int count(const FixtureInstallation& inst, int year, const QString& sql)
{
    int result = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("fixture-count"));
        db.setDatabaseName(inst.databasePath(year));
        db.setUserName(QStringLiteral("TVLQUBA8"));
        db.setPassword(QStringLiteral("kuzo"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                result = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture-count"));
    return result;
}

TEST(FixtureInstallation, DatabasesStartEmptyAndTakeDataScripts)
{
    FixtureInstallation inst(2014);
    EXPECT_EQ(count(inst, 2014, QStringLiteral("SELECT COUNT(*) FROM CADCLI")), 0);
    // A script of several statements, each ending in ';'. It runs on the 2014 database only, which
    // the 2013 count checks.
    inst.runSql(2014, QStringLiteral("INSERT INTO CADCLI (MEXER) VALUES ('2014');\n"
                                     "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA');"));
    EXPECT_EQ(count(inst, 2014, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")), 1);
    EXPECT_EQ(count(inst, 2013, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")), 0);

    // Builds the 2014 database again from the given script. The CADCLI row inserted above is gone,
    // and TABEMPRESA holds just the two new rows.
    inst.createDatabase(2014, QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (7, 'CÂMARA');"
                                             "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (8, 'FUNDO');"));
    EXPECT_EQ(count(inst, 2014, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")), 2);
    EXPECT_EQ(count(inst, 2014, QStringLiteral("SELECT COUNT(*) FROM CADCLI")), 0);
}

TEST(FixtureInstallation, RunSqlOnAMissingDatabaseNamesTheFile)
{
    FixtureInstallation inst(2014);
    // Deletes the 2013 file, so the `runSql` below has no database to open.
    inst.removeDatabase(2013);
    EXPECT_FALSE(QFileInfo::exists(inst.databasePath(2013)));
    try {
        inst.runSql(2013, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Banco de dados não encontrado: ") + inst.databasePath(2013));
    }
}

TEST(FixtureInstallation, WritesTheCourtRevenueDocuments)
{
    FixtureInstallation inst(2014);
    // Writes the revenue XML files into the tables folder.
    inst.writeCourtRevenueDocuments();

    const tcezq::MemTable table =
        tcezq::DataPacket::readFile(inst.tablesFolder() + QStringLiteral("CODRE_TCE_ZQ.XML"));
    const auto revenues = FixtureInstallation::courtRevenues();
    // The CODRE table has one row per court revenue, in the same order, with code, name and
    // movement matching.
    ASSERT_EQ(table.rowCount(), revenues.size());
    for (int i = 0; i < table.rowCount(); ++i) {
        EXPECT_EQ(table.value(i, QStringLiteral("CODRE")).toString(), revenues[i].codre);
        EXPECT_EQ(table.value(i, QStringLiteral("NOMRE")).toString(), revenues[i].nomre);
        EXPECT_EQ(table.value(i, QStringLiteral("MOV")).toString(), revenues[i].mov);
    }

    const tcezq::MemTable classification =
        tcezq::DataPacket::readFile(inst.tablesFolder() + QStringLiteral("TCEZQ_REC2009.XML"));
    // The classification table holds every court revenue plus the codes that exist only in the
    // classification, and its first row is code 10000000.
    EXPECT_EQ(classification.rowCount(), revenues.size() + FixtureInstallation::courtClassificationOnlyCodes().size());
    EXPECT_EQ(classification.value(0, QStringLiteral("CODRE")).toString(), QStringLiteral("10000000"));
}

} // namespace
