// Creating and opening accounting database files: the schema as built, and the
// errors a person gets for files that can't be created or opened.
#include "schema/AccountingDatabase.h"
#include "FixtureDb.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace {

using tcezq::AppError;

// The first column of each result row, trimmed so padded text matches plain names. A failing query
// gives the single value "<error>", which then shows in the failed comparison.
QStringList column(QSqlDatabase db, const QString& sql)
{
    QStringList values;
    QSqlQuery q(db);
    if (!q.exec(sql))
        return {QStringLiteral("<error>")};
    while (q.next())
        values << q.value(0).toString().trimmed();
    return values;
}

// "VARCHAR(20)", "INTEGER NOT NULL", "NUMERIC(15,2)", "BLOB SUB_TYPE 0" ...
QString describeColumn(QSqlDatabase db, const QString& table, const QString& field)
{
    // Joins the table's column to its domain in RDB$FIELDS to get type, subtype, character length,
    // precision, scale and null flag. Table and column are matched as bound, so a wrong name or
    // case gives "<missing>".
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, "
        "F.RDB$FIELD_SCALE, R.RDB$NULL_FLAG FROM RDB$RELATION_FIELDS R "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
        "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"));
    q.addBindValue(table);
    q.addBindValue(field);
    if (!q.exec() || !q.next())
        return QStringLiteral("<missing>");
    const int type = q.value(0).toInt();
    const int subType = q.value(1).toInt();
    QString text;
    // The type codes are turned into the SQL names the cases use. A code not listed shows as "type
    // N", so the test output gives the raw value.
    switch (type) {
    case 7: text = QStringLiteral("SMALLINT"); break;
    case 8: text = QStringLiteral("INTEGER"); break;
    case 12: text = QStringLiteral("DATE"); break;
    case 14: text = QStringLiteral("CHAR(%1)").arg(q.value(2).toInt()); break;
    case 27: text = QStringLiteral("DOUBLE PRECISION"); break;
    case 37: text = QStringLiteral("VARCHAR(%1)").arg(q.value(2).toInt()); break;
    case 261: text = QStringLiteral("BLOB SUB_TYPE %1").arg(subType); break;
    // Code 16 with subtype 0 is BIGINT; otherwise it is NUMERIC with the scale negated. A stored
    // precision of 18 and scale of -2 reads NUMERIC(18,2).
    case 16:
        text = subType == 0 ? QStringLiteral("BIGINT")
                            : QStringLiteral("NUMERIC(%1,%2)").arg(q.value(3).toInt()).arg(-q.value(4).toInt());
        break;
    default: text = QStringLiteral("type %1").arg(type);
    }
    // A null flag of 1 appends " NOT NULL"; any other value leaves the type bare.
    if (q.value(5).toInt() == 1)
        text += QStringLiteral(" NOT NULL");
    return text;
}

// Creates one database file and opens one connection for the whole suite. The members are static
// because the suite hooks are static. Rows inserted by one test stay for the others; the tests
// here write to different tables.
class CreatedDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        path_ = dir_->filePath(QStringLiteral("QUBA2014.FDB"));
        tcezq::createAccountingDatabase(path_);
        connection_ = tcezq::uniqueConnectionName(QStringLiteral("created"));
        tcezq::openDatabaseFile(path_, connection_);
    }
    static void TearDownTestSuite()
    {
        // Closes the connection before removing it, and only then deletes the folder with the file
        // in it. Passing false keeps `database()` from reopening the connection.
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
        delete dir_;
    }
    // A handle to the suite's connection. Passing false means it is not reopened if closed.
    QSqlDatabase db() { return QSqlDatabase::database(connection_, false); }

    static QTemporaryDir* dir_;
    static QString path_;
    static QString connection_;
};
QTemporaryDir* CreatedDatabase::dir_ = nullptr;
QString CreatedDatabase::path_;
QString CreatedDatabase::connection_;

TEST_F(CreatedDatabase, IsFirebirdDialect3WithPageSize8192AndWin1252)
{
    // The page size, dialect and owner come from the monitoring table, and the character set from
    // RDB$DATABASE. Each query must give exactly one row.
    EXPECT_EQ(column(db(), QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")), QStringList{"8192"});
    EXPECT_EQ(column(db(), QStringLiteral("SELECT MON$SQL_DIALECT FROM MON$DATABASE")), QStringList{"3"});
    EXPECT_EQ(column(db(), QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")),
              QStringList{"WIN1252"});
    EXPECT_EQ(column(db(), QStringLiteral("SELECT MON$OWNER FROM MON$DATABASE")), QStringList{"TVLQUBA8"});
}

TEST_F(CreatedDatabase, HoldsExactlyTheAccountingTablesAndTheView)
{
    // User tables only: system relations and views are excluded. Ordered by name, so the
    // comparison below is exact and catches any extra or missing table.
    const QStringList tables = column(db(), QStringLiteral(
        "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "AND RDB$VIEW_BLR IS NULL ORDER BY RDB$RELATION_NAME"));
    const QStringList expected = {
        "CADCLI", "CADCONV", "CADCONVQUITADO", "CADFUNDO", "CADLIC", "CADLICITACAO", "CADPRO", "CONTRATOS",
        "CONTRATOSADITAMENTO", "DESALT", "DESCON", "DESDIS", "DESFOR", "DESLIQ", "DESPES", "DESPESAD", "DESSUB",
        "FONCODIGO", "LDO_ALIENACAO", "LDO_AVALIACAO", "LDO_COMPARADA", "LDO_MARGEM", "LDO_META",
        "LDO_PATRIMONIO", "LDO_RENUNCIA", "LDO_RISCOS", "NOTA", "ORDCAI", "ORDENPER", "ORDPAG", "PARAMORC",
        "PROLIC", "RATEIO_PAGAMENTO", "RECALP", "RECDIS", "RECEIT", "RECORC_DEDUCOES", "RECTAB", "SUBORD",
        "TABAUTORIZADOR", "TABEMPRESA", "TABORGAO", "TABPROGRAMA", "TABPROJATIV", "TABUNIDADE",
        "TCEZQ_ACOMPOBRA", "TCEZQ_ADITOBRA", "TCEZQ_CONTOBRA", "TCEZQ_OBRA", "XMLFORFILES"};
    EXPECT_EQ(tables, expected);
    // Exactly one user view exists.
    EXPECT_EQ(column(db(), QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                          "WHERE RDB$VIEW_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0")),
              QStringList{"VIEWLIQ"});
}

TEST_F(CreatedDatabase, ProceduresTakeThePeriodAndGiveTheirFigures)
{
    // Parameter names of a procedure, in declared order. Kind 0 selects input parameters and kind
    // 1 output parameters.
    auto parameters = [this](const char* procedure, int kind) {
        return column(db(), QStringLiteral("SELECT RDB$PARAMETER_NAME FROM RDB$PROCEDURE_PARAMETERS "
                                           "WHERE RDB$PROCEDURE_NAME = '%1' AND RDB$PARAMETER_TYPE = %2 "
                                           "ORDER BY RDB$PARAMETER_NUMBER")
                                .arg(QLatin1String(procedure))
                                .arg(kind));
    };
    EXPECT_EQ(parameters("RECEITA_NIVEL", 0), (QStringList{"DATA_INICIAL", "DATA_FINAL"}));
    EXPECT_EQ(parameters("RECEITA_NIVEL", 1), (QStringList{"FICHA", "ORCADA_INICIAL", "ORCADA_ATUAL", "MES", "ATUAL"}));
    EXPECT_EQ(parameters("DESPESA_NIVEL", 0), (QStringList{"DATA_INICIAL", "DATA_FINAL"}));
    EXPECT_EQ(parameters("DESPESA_NIVEL", 1), (QStringList{"FICHA", "CATEC", "DOTAC", "ALTDO", "EMPMES", "EMPATUAL",
                                                           "LIQMES", "LIQATUAL"}));
}

// One expected column: table, field, and the text `describeColumn` must give for it.
struct ColumnCase {
    const char* table;
    const char* field;
    const char* type;
};

TEST_F(CreatedDatabase, ColumnsHaveTheirTypes)
{
    const ColumnCase cases[] = {
        {"CADCLI", "MEXER", "VARCHAR(4)"},
        {"CADCLI", "BLOQBANCO", "CHAR(1)"},
        {"RECTAB", "CODRE", "VARCHAR(25) NOT NULL"},
        {"RECTAB", "CODRE_ORIGEM", "VARCHAR(25)"},
        {"RECTAB", "NOMRE", "VARCHAR(60) NOT NULL"},
        {"RECTAB", "COD_TCE", "VARCHAR(20)"},
        {"RECORC_DEDUCOES", "CODRE", "VARCHAR(13) NOT NULL"},
        {"RECORC_DEDUCOES", "CODRE_REF", "VARCHAR(13) NOT NULL"},
        {"RECORC_DEDUCOES", "VINGRUPO", "VARCHAR(3) NOT NULL"},
        {"RECORC_DEDUCOES", "VALOR", "DOUBLE PRECISION"},
        {"RECORC_DEDUCOES", "COD_TCE", "VARCHAR(18)"},
        {"RECDIS", "FICHA", "INTEGER NOT NULL"},
        {"RECDIS", "COD_TCE", "VARCHAR(18)"},
        {"RECDIS", "TOTOR", "DOUBLE PRECISION"},
        {"RECEIT", "VAREC", "NUMERIC(18,2) NOT NULL"},
        {"TABEMPRESA", "NOME", "VARCHAR(80) NOT NULL"},
        {"TABEMPRESA", "COD_TCE", "VARCHAR(10)"},
        {"CADFUNDO", "FUNDO", "INTEGER NOT NULL"},
        {"CADFUNDO", "NOMEFUNDO", "VARCHAR(120)"},
        {"CADFUNDO", "COD_TCE", "VARCHAR(15)"},
        {"TABUNIDADE", "PODER", "VARCHAR(2) NOT NULL"},
        {"TABUNIDADE", "ORGAO", "VARCHAR(3) NOT NULL"},
        {"TABUNIDADE", "CODLO", "VARCHAR(8)"},
        {"TABUNIDADE", "LEI_NUMERO", "INTEGER"},
        {"TABUNIDADE", "DT_LEI", "DATE"},
        {"DESPES", "VADEM", "NUMERIC(18,2) NOT NULL"},
        {"TCEZQ_OBRA", "CODIGO", "INTEGER NOT NULL"},
        {"TCEZQ_OBRA", "CODCIDADE", "VARCHAR(6)"},
        {"TCEZQ_OBRA", "VLR_FONTE1", "NUMERIC(15,2)"},
        {"TCEZQ_OBRA", "EMPRESA", "INTEGER NOT NULL"},
        {"TCEZQ_OBRA", "MES", "VARCHAR(2)"},
        {"TCEZQ_CONTOBRA", "CNPJ", "VARCHAR(14)"},
        {"TCEZQ_CONTOBRA", "INICIOCONTRATO", "DATE"},
        {"TCEZQ_ACOMPOBRA", "SITOBRA", "VARCHAR(1)"},
        {"TCEZQ_ADITOBRA", "VALORADITADO", "NUMERIC(15,2)"},
        {"XMLFORFILES", "NOMEARQUIVO", "VARCHAR(100) NOT NULL"},
        {"XMLFORFILES", "ARQUIVO", "BLOB SUB_TYPE 0"},
    };
    for (const ColumnCase& c : cases)
        EXPECT_EQ(describeColumn(db(), QLatin1String(c.table), QLatin1String(c.field)), QLatin1String(c.type))
            << c.table << "." << c.field;
}

TEST_F(CreatedDatabase, AccentedTextRoundTrips)
{
    QSqlQuery q(db());
    // The name is passed as a bound value, so the accented characters go through the connection's
    // conversion both on write and on read.
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '09', ?)")));
    q.addBindValue(QStringLiteral("SECRETARIA DE AÇÃO SOCIAL E SAÚDE – ÂNIMO"));
    ASSERT_TRUE(q.exec());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NOME FROM TABORGAO WHERE ORGAO = '09'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("SECRETARIA DE AÇÃO SOCIAL E SAÚDE – ÂNIMO"));
}

TEST_F(CreatedDatabase, ClientRecordHoldsOneRow)
{
    QSqlQuery q(db());
    // The first row goes in. A second row is refused both without an ID and with ID 2, and the
    // count stays 1. No other test of this suite writes to CADCLI.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO CADCLI (MEXER) VALUES ('2014')")));
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO CADCLI (MEXER) VALUES ('2015')")));
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO CADCLI (ID, MEXER) VALUES (2, '2015')")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM CADCLI")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST(AccountingSchemaScript, IsShippedAsAResource)
{
    // The script comes from the program's resources, not from a file, and includes both the
    // procedure and the view.
    const QString script = tcezq::accountingSchemaScript();
    EXPECT_TRUE(script.contains(QStringLiteral("CREATE PROCEDURE RECEITA_NIVEL")));
    EXPECT_TRUE(script.contains(QStringLiteral("CREATE VIEW VIEWLIQ")));
}

// Fails if the action throws nothing. An `AppError` must mention the path. Other exception types
// are not caught and fail the test as errors.
void expectErrorNaming(const std::function<void()>& action, const QString& path)
{
    try {
        action();
        ADD_FAILURE() << "no error for " << path.toStdString();
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
}

TEST(CreateAccountingDatabase, FolderWithAccentedName)
{
    QTemporaryDir dir;
    // The folder name has accented letters and an apostrophe. The file is created, written by
    // script and reopened through that path.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("São João d'Oeste")));
    const QString path = dir.filePath(QStringLiteral("São João d'Oeste/QUBA2014.FDB"));
    tcezq::createAccountingDatabase(path);
    tcezq::runSqlScriptOnFile(path, QStringLiteral("INSERT INTO CADCLI (MEXER) VALUES ('2014');"));
    const QString name = tcezq::uniqueConnectionName(QStringLiteral("accented"));
    {
        QSqlDatabase db = tcezq::openDatabaseFile(path, name);
        EXPECT_EQ(column(db, QStringLiteral("SELECT MEXER FROM CADCLI")), QStringList{"2014"});
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

TEST(CreateAccountingDatabase, RefusesAnExistingFileAndLeavesItAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QUBA2014.FDB"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    // Creating over an existing file must throw; the reads after it check the file's bytes are
    // unchanged.
    expectErrorNaming([&] { tcezq::createAccountingDatabase(path); }, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("precious"));
}

TEST(CreateAccountingDatabase, MissingFolderIsAnErrorNamingTheFile)
{
    QTemporaryDir dir;
    // Three nested folders that do not exist. Creation must fail without leaving a file behind.
    const QString path = dir.filePath(QStringLiteral("no/such/folder/QUBA2014.FDB"));
    expectErrorNaming([&] { tcezq::createAccountingDatabase(path); }, path);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(OpenDatabaseFile, MissingFileIsAnErrorNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QUBA2013.FDB"));
    try {
        tcezq::openDatabaseFile(path, QStringLiteral("missing-file"));
        FAIL() << "opened a missing file";
    } catch (const AppError& e) {
        // The exact text is checked here, and afterwards that the failed open left no connection
        // registered under the name.
        EXPECT_EQ(e.message(), QStringLiteral("Banco de dados não encontrado: ") + path);
    }
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("missing-file")));
}

TEST(OpenDatabaseFile, CorruptFileIsAnErrorNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QUBA2014.FDB"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 64 KiB of varying bytes, so the file is not a database.
        QByteArray junk;
        for (int i = 0; i < 64 * 1024; ++i)
            junk.append(char((i * 7919) & 0xff));
        f.write(junk);
    }
    // Opening and running a script must each fail, and both errors must name the file.
    expectErrorNaming([&] { tcezq::openDatabaseFile(path, QStringLiteral("corrupt-file")); }, path);
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("corrupt-file")));
    expectErrorNaming([&] { tcezq::runSqlScriptOnFile(path, QStringLiteral("SELECT 1 FROM RDB$DATABASE")); }, path);
}

TEST(OpenDatabaseFile, TruncatedDatabaseIsAnErrorNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QUBA2014.FDB"));
    // A valid database copied from the template, then cut short below.
    tcezq::test::copyTemplateDatabase(path);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(4096));  // half of the header page
    }
    expectErrorNaming([&] { tcezq::runSqlScriptOnFile(path, QStringLiteral("SELECT 1 FROM RDB$DATABASE")); }, path);
}

} // namespace
