// The sample installation: what it builds, that the program opens it, that the run's
// validations pass on it, that every annex finds rows in the first and the sixth
// bimester, that the writers report the problems planted in it, and tcezq-cli exemplo.
#include "schema/AccountingDatabase.h"
#include "RecordingDialogs.h"
#include "sample/SampleInstallation.h"
#include "platform/AppError.h"
#include "app/IniFile.h"
#include "app/Progress.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/StatementRecorder.h"
#include "generation/GeneratedFiles.h"
#include "generation/GenerationRun.h"
#include "generation/SubmissionFile.h"
#include "generation/Writer.h"
#include "layout/LayoutCheck.h"
#include "platform/DataPacket.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <iostream>
#include <map>
#include <memory>
#include <tuple>
#include <unistd.h>

// Lets GoogleTest show QString values in failure messages.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using tcezq::AppError;
using tcezq::SampleSummary;
using tcezq::test::RecordingDialogs;

// Runs sql with values on the database file and returns the first column of every row
// as text.
QStringList column(const QString& path, const QString& sql, const QVariantList& values = {})
{
    // Each call opens its own named connection to the file. The inner block destroys db and q
    // before QSqlDatabase::removeDatabase, which Qt needs in order to remove a connection without
    // warning that it is still in use.
    const QString name = tcezq::uniqueConnectionName(QStringLiteral("sample-test"));
    QStringList out;
    QString error;
    {
        QSqlDatabase db = tcezq::openDatabaseFile(path, name);
        QSqlQuery q(db);
        // Values are bound by position, so the i-th entry of values fills the i-th "?" of sql.
        q.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        if (q.exec()) {
            while (q.next())
                out << q.value(0).toString();
        } else {
            // The error keeps the statement text beside the driver's message. It is thrown only
            // after the connection is removed, so a failing query leaves no connection behind.
            error = q.lastQuery() + QStringLiteral(": ") + q.lastError().text();
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw AppError(error);
    return out;
}

// Reads the first column of the first row as a number. No rows gives -1, so a query that finds
// nothing fails a "> 0" or "== n" expectation instead of passing as 0.
int countOf(const QString& path, const QString& sql, const QVariantList& values = {})
{
    const QStringList rows = column(path, sql, values);
    return rows.isEmpty() ? -1 : rows.first().toInt();
}

// One sample of scale 1 for the whole program, built the first time a test needs it.
struct Sample {
    QTemporaryDir dir;
    QString root;
    SampleSummary summary;
    QString error;

    static Sample& get()
    {
        static const std::unique_ptr<Sample> sample = [] {
            auto s = std::make_unique<Sample>();
            // The root is a subfolder that does not exist yet, which buildSampleInstallation
            // accepts just as it accepts an empty folder.
            s->root = s->dir.path() + QStringLiteral("/exemplo");
            try {
                // Scale 1. TheScaleMultipliesTheBudgetAndTheMovement builds a scale 3 copy of its
                // own to compare with this one.
                s->summary = tcezq::buildSampleInstallation(s->root, 1);
            } catch (const AppError& e) {
                s->error = e.message();
            }
            return s;
        }();
        return *sample;
    }
    // The database of the current year, 2014, which most tests query.
    QString current() const { return summary.currentDatabase; }
};

// Declares a local sample and stops the test when the shared build failed, printing why.
#define REQUIRE_SAMPLE()                                                   \
    Sample& sample = Sample::get();                                        \
    ASSERT_TRUE(sample.error.isEmpty()) << sample.error.toStdString()

TEST(SampleInstallation, BuildsTheFilesOfALocalInstallation)
{
    REQUIRE_SAMPLE();
    const QString root = sample.root;
    const SampleSummary& s = sample.summary;
    // The installation layout below the root: QUBA.INI at the top, one FDB per year under
    // QUBA_8/BASE/ARQyyyy, and the court tables in QUBA_8/TABDEF, given with a trailing slash.
    EXPECT_EQ(s.destination, root);
    EXPECT_EQ(s.iniPath, root + QStringLiteral("/QUBA.INI"));
    EXPECT_EQ(s.currentDatabase, root + QStringLiteral("/QUBA_8/BASE/ARQ2014/QUBA2014.FDB"));
    EXPECT_EQ(s.previousDatabase, root + QStringLiteral("/QUBA_8/BASE/ARQ2013/QUBA2013.FDB"));
    EXPECT_EQ(s.tablesFolder, root + QStringLiteral("/QUBA_8/TABDEF/"));
    for (const QString& file : {s.iniPath, s.currentDatabase, s.previousDatabase,
                                s.tablesFolder + QStringLiteral("CODRE_TCE_ZQ.XML"),
                                s.tablesFolder + QStringLiteral("TCEZQ_REC2009.XML")})
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();

    // The INI names the fiscal year and the databases folder, with a trailing slash.
    tcezq::IniFile ini(s.iniPath);
    EXPECT_EQ(ini.value(QStringLiteral("QUBA"), QStringLiteral("Ano")), QStringLiteral("2014"));
    EXPECT_EQ(ini.value(QStringLiteral("QUBA"), QStringLiteral("Caminho_Base_Dados")),
              root + QStringLiteral("/QUBA_8/BASE/"));
    EXPECT_TRUE(QDir::isAbsolutePath(root));
}

TEST(SampleInstallation, TheProgramOpensItAndListsTheEntities)
{
    REQUIRE_SAMPLE();
    RecordingDialogs dialogs;
    // Opens the sample the way the program starts: no configuration problems, a startup that shows
    // no box, the previous year's database open, and the entity list with the consolidated item
    // first.
    tcezq::Session session(sample.root);
    EXPECT_TRUE(tcezq::configurationProblems(session).isEmpty());

    const tcezq::StartupResult r = tcezq::runStartup(session, dialogs);

    EXPECT_TRUE(dialogs.boxes.isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(r.quitRequested);
    EXPECT_TRUE(r.previousYearOpen);
    EXPECT_EQ(session.fiscalYear(), QStringLiteral("2014"));
    EXPECT_EQ(r.entities, (QStringList{QStringLiteral("0000 - CONSOLIDADO"),
                                       QStringLiteral("0001 - Prefeitura Municipal de São João do Vale Quieto"),
                                       QStringLiteral("0002 - Câmara Municipal de São João do Vale Quieto"),
                                       QStringLiteral("0003 - Instituto de Previdência dos Servidores de São João - IPSJ")}));
}

TEST(SampleInstallation, AccentedTextComesBackIntact)
{
    REQUIRE_SAMPLE();
    // Accented names read back from both databases and from the XML court table must equal the
    // literals, so neither the build nor DataPacket loses the accents.
    const QString db = sample.current();
    EXPECT_EQ(column(db, QStringLiteral("SELECT NOMEFUNDO FROM CADFUNDO ORDER BY FUNDO")),
              (QStringList{QStringLiteral("Fundo Municipal de Saúde de São João do Vale Quieto"),
                           QStringLiteral("Fundo de Manutenção e Desenvolvimento da Educação Básica"),
                           QStringLiteral("Fundo Municipal de Assistência Social")}));
    EXPECT_EQ(column(db, QStringLiteral("SELECT CID FROM CADCLI")), QStringList{QStringLiteral("São João do Vale Quieto")});
    EXPECT_EQ(column(db, QStringLiteral("SELECT NOME FROM TABUNIDADE WHERE CODLO = '0200201'")),
              QStringList{QStringLiteral("Secretaria Municipal de Administração e Finanças")});
    EXPECT_EQ(column(db, QStringLiteral("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '118'")),
              QStringList{QStringLiteral("FUNDEB - Remuneração dos Profissionais do Magistério (60%)")});
    EXPECT_EQ(column(sample.summary.previousDatabase, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2")),
              QStringList{QStringLiteral("Câmara Municipal de São João do Vale Quieto")});

    const tcezq::MemTable table =
        tcezq::DataPacket::readFile(sample.summary.tablesFolder + QStringLiteral("CODRE_TCE_ZQ.XML"));
    const int code = table.column(QStringLiteral("CODRE"));
    const int name = table.column(QStringLiteral("NOMRE"));
    QString tributaria;
    for (int r = 0; r < table.rowCount(); ++r)
        if (table.value(r, code).toString() == QLatin1String("11000000"))
            tributaria = table.value(r, name).toString();
    EXPECT_EQ(tributaria, QStringLiteral("RECEITA TRIBUTÁRIA"));
}

TEST(SampleInstallation, TheRevenueCourtCodesAreThoseOfTheCourtDocuments)
{
    REQUIRE_SAMPLE();
    const tcezq::MemTable table =
        tcezq::DataPacket::readFile(sample.summary.tablesFolder + QStringLiteral("CODRE_TCE_ZQ.XML"));
    // Maps each court code to its MOV flag from the court revenue table; "1" marks a code that may
    // receive movement, and anything else is a heading here.
    QHash<QString, QString> mov;
    for (int r = 0; r < table.rowCount(); ++r)
        mov.insert(table.value(r, table.column(QStringLiteral("CODRE"))).toString(),
                   table.value(r, table.column(QStringLiteral("MOV"))).toString());
    const tcezq::MemTable classification =
        tcezq::DataPacket::readFile(sample.summary.tablesFolder + QStringLiteral("TCEZQ_REC2009.XML"));
    // The codes of the classification document, taken from its first column.
    QSet<QString> classified;
    for (int r = 0; r < classification.rowCount(); ++r)
        classified.insert(classification.value(r, 0).toString());

    // Every court code the revenue plan and the deductions use may receive movement,
    // except the three planted problems.
    QStringList unknown;
    QStringList headings;
    // UNION merges the codes of the budget revenues with those of the deductions and drops
    // duplicates. A code missing from the court table goes to unknown, and a present one with MOV
    // other than "1" goes to headings. Every present code must also be in the classification
    // document.
    for (const QString& codTce :
         column(sample.current(), QStringLiteral("SELECT DISTINCT COD_TCE FROM RECTAB WHERE COD_TCE IS NOT NULL "
                                                  "UNION SELECT COD_TCE FROM RECORC_DEDUCOES"))) {
        if (!mov.contains(codTce))
            unknown << codTce;
        else if (mov.value(codTce) != QLatin1String("1"))
            headings << codTce;
        if (mov.contains(codTce)) {
            EXPECT_TRUE(classified.contains(codTce)) << codTce.toStdString();
        }
    }
    // Two of the planted problems: 16001399 is not a court code, and 13100000 is a heading. The
    // first bimester's REC log reports both.
    EXPECT_EQ(unknown, QStringList{QStringLiteral("16001399")});
    EXPECT_EQ(headings, QStringList{QStringLiteral("13100000")});
    // The third planted problem: exactly one budget revenue with a budget line, not extra and not
    // of group 95, has no court code. The first bimester's REC log reports it as an empty RECEITA
    // TCE field.
    EXPECT_EQ(countOf(sample.current(), QStringLiteral("SELECT COUNT(*) FROM RECTAB A INNER JOIN RECDIS B ON B.CODRE = "
                                                       "A.CODRE WHERE A.COD_TCE IS NULL AND B.EXTRA = 'N' "
                                                       "AND B.CODRE NOT LIKE '95%'")),
              1);
}

// A text column of the sample and the width of the field it is written into.
struct FieldCase {
    const char* name;
    const char* sql;  // the longest text of the column
    int width;        // the width the files give it
};

// For riskText and waiverText, MAXVALUE takes the longer of two columns on each row, so one width
// covers both.
const FieldCase kFields[] = {
    {"creditorName", "SELECT MAX(CHAR_LENGTH(NOME)) FROM DESFOR", 50},
    {"organName", "SELECT MAX(CHAR_LENGTH(NOME)) FROM TABORGAO", 50},
    {"unitAuthoriserPost", "SELECT MAX(CHAR_LENGTH(CARGO)) FROM TABAUTORIZADOR", 30},
    {"entityAuthoriserPost", "SELECT MAX(CHAR_LENGTH(CARGO_ORDENA)) FROM TABEMPRESA", 30},
    {"commitmentProcess", "SELECT MAX(CHAR_LENGTH(PROC)) FROM DESPES", 20},
    {"agreementNumber", "SELECT MAX(CHAR_LENGTH(NUMERO)) FROM CADCONV", 50},
    {"agreementProcess", "SELECT MAX(CHAR_LENGTH(PROCESSO)) FROM CADCONV", 10},
    {"agreementObject", "SELECT MAX(CHAR_LENGTH(ESPECIF)) FROM CADCONV", 150},
    {"amendmentTerm", "SELECT MAX(CHAR_LENGTH(TERMO)) FROM CONTRATOSADITAMENTO", 16},
    {"invoiceNumber", "SELECT MAX(CHAR_LENGTH(NOTA)) FROM NOTA", 12},
    {"riskText", "SELECT MAX(MAXVALUE(CHAR_LENGTH(DESC1), CHAR_LENGTH(DESC2))) FROM LDO_RISCOS", 50},
    {"waiverText", "SELECT MAX(MAXVALUE(CHAR_LENGTH(SETOR), CHAR_LENGTH(TRIBUTO))) FROM LDO_RENUNCIA", 50},
    {"workProcurement", "SELECT MAX(CHAR_LENGTH(PROCLICIT)) FROM TCEZQ_CONTOBRA", 10},
};

// The sample's texts fit the fields the files write them into (a longer text would
// make its line longer than the layout; the files do not cut these).
TEST(SampleInstallation, TextsFitTheFieldsOfTheFiles)
{
    REQUIRE_SAMPLE();
    for (const FieldCase& f : kFields) {
        SCOPED_TRACE(f.name);
        const QStringList longest = column(sample.current(), QString::fromLatin1(f.sql));
        ASSERT_FALSE(longest.isEmpty());
        // The longest text must not pass the width. A creditor name of 51 characters in DESFOR,
        // for instance, would fail against 50.
        EXPECT_LE(longest.first().toInt(), f.width);
    }
}

// A table, and the least number of rows the scale 1 sample must give it.
struct TableCase {
    const char* table;
    int minimum;
};

// Every table an annex reads from must have rows. The movement tables are the large ones: DESPES
// 3000, the payment tables 2500, RECEIT 1000.
const TableCase kTables[] = {
    {"CADCLI", 1},
    {"TABEMPRESA", 3},
    {"CADFUNDO", 3},
    {"TABORGAO", 9},
    {"TABUNIDADE", 10},
    {"PARAMORC", 1},
    {"ORDENPER", 2},
    {"TABAUTORIZADOR", 2},
    {"FONCODIGO", 9},
    {"RECTAB", 25},
    {"RECDIS", 30},
    {"RECEIT", 1000},
    {"RECALP", 3},
    {"RECORC_DEDUCOES", 4},
    {"TABPROGRAMA", 9},
    {"TABPROJATIV", 21},
    {"DESDIS", 60},
    {"DESALT", 5},
    {"DESFOR", 80},
    {"DESPES", 3000},
    {"DESPESAD", 10},
    {"DESLIQ", 2500},
    {"DESSUB", 2500},
    {"NOTA", 1000},
    {"DESCON", 9},
    {"ORDPAG", 2500},
    {"SUBORD", 2500},
    {"RATEIO_PAGAMENTO", 2500},
    {"CADLIC", 36},
    {"CADLICITACAO", 36},
    {"PROLIC", 60},
    {"CADPRO", 150},
    {"CONTRATOS", 40},
    {"CONTRATOSADITAMENTO", 10},
    {"CADCONV", 6},
    {"CADCONVQUITADO", 4},
    {"LDO_META", 8},
    {"LDO_AVALIACAO", 8},
    {"LDO_COMPARADA", 8},
    {"LDO_PATRIMONIO", 7},
    {"LDO_ALIENACAO", 13},
    {"LDO_RENUNCIA", 4},
    {"LDO_MARGEM", 9},
    {"LDO_RISCOS", 4},
    {"TCEZQ_OBRA", 5},
    {"TCEZQ_CONTOBRA", 7},
    {"TCEZQ_ACOMPOBRA", 20},
    {"TCEZQ_ADITOBRA", 5},
};

TEST(SampleInstallation, KeyTablesHaveRows)
{
    REQUIRE_SAMPLE();
    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.table);
        // COUNT(*) always returns one row, so countOf gives the count itself here and never -1.
        EXPECT_GE(countOf(sample.current(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t.table)), t.minimum);
    }
}

// The rows each annex file is made of, by bimester: the month pair (m1, m2) is bound
// to every "?" in order, as "params" says.
enum class Params { Months, MonthsAndFirst, None };

// One query per kind of row an annex reads, how its placeholders are filled, and whether it can
// only find rows after the first bimester.
struct AnnexRows {
    const char* name;
    const char* sql;
    Params params;
    bool sixthOnly;  // rows that exist only after the first bimester by definition
};

// The "earlier" queries compare a commitment's month with "< ?", bound to the bimester's first
// month. In the first bimester that month is 1, and no month is below January, so those queries
// are checked only in the sixth.
const AnnexRows kAnnexRows[] = {
    {"REC_revenue", "SELECT COUNT(*) FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA WHERE B.EXTRA = 'N' "
                    "AND A.FICHADEDUZ IS NULL AND EXTRACT(MONTH FROM A.DTLAN) IN (?,?)", Params::Months, false},
    {"REC_deductions", "SELECT COUNT(*) FROM RECEIT A INNER JOIN RECORC_DEDUCOES C ON C.CODRE = (SELECT B.CODRE FROM "
                       "RECDIS B WHERE B.FICHA = A.FICHADEDUZ) WHERE EXTRACT(MONTH FROM A.DTLAN) IN (?,?)",
     Params::Months, false},
    {"DES_commitments", "SELECT COUNT(*) FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.EXTRA = 'N' "
                        "AND A.VADEM > 0 AND EXTRACT(MONTH FROM A.DATAE) IN (?,?)", Params::Months, false},
    {"DES_liquidations", "SELECT COUNT(*) FROM VIEWLIQ L INNER JOIN DESPES A ON A.PKEMP = L.PKEMP INNER JOIN DESDIS B "
                         "ON B.FICHA = A.FICHA WHERE B.EXTRA = 'N' AND EXTRACT(MONTH FROM L.DATAE) IN (?,?)",
     Params::Months, false},
    {"DES_carriedOver", "SELECT COUNT(*) FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE "
                        "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND B.EXTRA = 'S'", Params::None, false},
    {"DPF_intraBudgetary", "SELECT COUNT(*) FROM DESDIS B WHERE B.EXTRA = 'N' AND B.MODALIDADE = '91'", Params::None,
     false},
    {"EMP_payments", "SELECT COUNT(*) FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP INNER JOIN "
                     "DESDIS B ON B.FICHA = A.FICHA WHERE B.EXTRA = 'N' AND R.VALOR > 0 AND EXTRACT(MONTH FROM "
                     "R.DTLAN) IN (?,?) AND EXTRACT(MONTH FROM A.DATAE) IN (?,?)", Params::MonthsAndFirst, false},
    {"EMP_annulments", "SELECT COUNT(*) FROM DESPES D INNER JOIN DESPES Z ON Z.PKEMP = D.PKEMPA WHERE D.VADEM < 0 AND "
                       "D.TPEM IN ('AN','DA') AND EXTRACT(MONTH FROM D.DATAE) IN (?,?) AND EXTRACT(MONTH FROM "
                       "Z.DATAE) IN (?,?)", Params::MonthsAndFirst, false},
    {"EMP_paymentAnnulments", "SELECT COUNT(*) FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP "
                              "INNER JOIN DESPES Z ON Z.PKEMP = A.PKEMPA WHERE R.VALOR < 0 AND EXTRACT(MONTH FROM "
                              "R.DTLAN) IN (?,?) AND EXTRACT(MONTH FROM Z.DATAE) IN (?,?)", Params::MonthsAndFirst,
     false},
    {"EMP_earlierPayments", "SELECT COUNT(*) FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = R.PKEMP INNER "
                            "JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.EXTRA = 'N' AND R.VALOR > 0 AND EXTRACT(MONTH "
                            "FROM R.DTLAN) IN (?,?) AND EXTRACT(MONTH FROM A.DATAE) < ?", Params::MonthsAndFirst, true},
    {"EMP_earlierAnnulments", "SELECT COUNT(*) FROM DESPES D INNER JOIN DESPES B ON B.PKEMP = D.PKEMPA WHERE D.VADEM "
                              "< 0 AND D.TPEM = 'AN' AND EXTRACT(MONTH FROM D.DATAE) IN (?,?) AND EXTRACT(MONTH FROM "
                              "B.DATAE) < ?", Params::MonthsAndFirst, true},
    {"EMP_earlierPaymentAnnulments", "SELECT COUNT(*) FROM RATEIO_PAGAMENTO R INNER JOIN DESPES A ON A.PKEMP = "
                                     "R.PKEMP WHERE R.VALOR < 0 AND EXTRACT(MONTH FROM R.DTLAN) IN (?,?) AND "
                                     "EXTRACT(MONTH FROM A.DATAE) < ?", Params::MonthsAndFirst, true},
    {"LIC_procedures", "SELECT COUNT(*) FROM CADLIC A WHERE EXTRACT(MONTH FROM A.DATAE) IN (?,?)", Params::Months, false},
    {"LIC_wonItems", "SELECT COUNT(*) FROM CADPRO P INNER JOIN CADLIC A ON A.NUMLIC = P.NUMLIC WHERE P.SUBEM = 1 AND "
                     "EXTRACT(MONTH FROM A.DATAE) IN (?,?)", Params::Months, false},
    {"LIC_contracts", "SELECT COUNT(*) FROM CONTRATOS A INNER JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC INNER "
                      "JOIN CADLIC D ON D.NUMLIC = C.NUMLIC WHERE EXTRACT(MONTH FROM A.DTASSI) IN (?,?) AND "
                      "EXTRACT(MONTH FROM D.DATAE) IN (?,?)", Params::MonthsAndFirst, false},
    {"LIC_amendments", "SELECT COUNT(*) FROM CONTRATOSADITAMENTO T INNER JOIN CONTRATOS A ON A.CODIGO = T.CONTRATO "
                       "WHERE EXTRACT(MONTH FROM A.DTASSI) IN (?,?)", Params::Months, false},
    {"LIC_dispensations", "SELECT COUNT(*) FROM CONTRATOS A WHERE A.MODALI LIKE '%DISPENSA%' AND EXTRACT(MONTH FROM "
                          "A.DTASSI) IN (?,?)", Params::Months, false},
    {"SUP_advances", "SELECT COUNT(*) FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE A.TPEM = 'AD' AND "
                     "B.EXTRA = 'N' AND A.VADEM > 0 AND EXTRACT(MONTH FROM A.DATAE) IN (?,?)", Params::Months, false},
    {"SUP_returns", "SELECT COUNT(*) FROM DESPES D INNER JOIN DESPES A ON A.NEMPG = D.NEMPG AND A.TPEM = 'AD' WHERE "
                    "D.TPEM = 'DA' AND EXTRACT(MONTH FROM A.DATAE) IN (?,?)", Params::Months, false},
    {"A21_agreements", "SELECT COUNT(*) FROM DESPES D INNER JOIN CADCONV A ON A.CONVENIO = D.CONVENIO WHERE "
                       "EXTRACT(MONTH FROM A.DATA) IN (?,?)", Params::Months, false},
    {"A21_transfers", "SELECT COUNT(*) FROM DESPES D INNER JOIN CONTRATOS A ON A.CODIGO = D.CONTRATO INNER JOIN "
                      "CADCONV B ON B.CONVENIO = D.CONVENIO WHERE EXTRACT(MONTH FROM B.DATA) IN (?,?)", Params::Months,
     false},
    {"A21_amendments", "SELECT COUNT(*) FROM DESPES D INNER JOIN CONTRATOS C ON C.CODIGO = D.CONTRATO INNER JOIN "
                       "CONTRATOSADITAMENTO A ON A.CONTRATO = C.CODIGO INNER JOIN CADCONV B ON B.CONVENIO = "
                       "D.CONVENIO WHERE EXTRACT(MONTH FROM B.DATA) IN (?,?)", Params::Months, false},
    {"A42_units", "SELECT COUNT(*) FROM TABUNIDADE A WHERE A.PODER <> '99'", Params::None, false},
    {"OBRAS_works", "SELECT COUNT(*) FROM TCEZQ_OBRA A WHERE A.ANO = '2014' AND CAST(A.MES AS INTEGER) IN (?,?)",
     Params::Months, false},
    {"OBRAS_contracts", "SELECT COUNT(*) FROM TCEZQ_CONTOBRA A WHERE A.ANO = '2014' AND CAST(A.MES AS INTEGER) IN (?,?)",
     Params::Months, false},
    {"OBRAS_events", "SELECT COUNT(*) FROM TCEZQ_ACOMPOBRA A WHERE EXTRACT(MONTH FROM A.DATAEVENTO) IN (?,?)",
     Params::Months, false},
    {"OBRAS_amendments", "SELECT COUNT(*) FROM TCEZQ_ADITOBRA A WHERE EXTRACT(MONTH FROM A.DATAADITIVO) IN (?,?)",
     Params::Months, false},
};

TEST(SampleInstallation, EveryAnnexFindsItsRowsInTheFirstAndTheSixthBimester)
{
    REQUIRE_SAMPLE();
    for (const AnnexRows& r : kAnnexRows) {
        for (const int bimester : {1, 6}) {
            if (bimester == 1 && r.sixthOnly)
                continue;
            SCOPED_TRACE(std::string(r.name) + " bimester " + std::to_string(bimester));
            // The bimester's two months: bimester 1 gives 1 and 2, bimester 6 gives 11 and 12.
            const int m1 = 2 * bimester - 1;
            const int m2 = 2 * bimester;
            QVariantList values;
            // Months binds the pair. MonthsAndFirst counts the placeholders: three means the pair
            // and then the first month for "< ?" (11, 12, 11 in the sixth bimester); four means
            // two month pairs (1, 2, 1, 2 in the first). None binds nothing.
            if (r.params == Params::Months)
                values = {m1, m2};
            else if (r.params == Params::MonthsAndFirst)
                values = QString::fromLatin1(r.sql).count(QLatin1Char('?')) == 3 ? QVariantList{m1, m2, m1}
                                                                              : QVariantList{m1, m2, m1, m2};
            // At least one row in each bimester checked, so every annex has something to write
            // from the sample.
            EXPECT_GT(countOf(sample.current(), QString::fromLatin1(r.sql), values), 0);
        }
    }
}

// A generation run on the sample with the given annexes; the written files stay in
// the run's own folder.
struct SampleRun {
    QTemporaryDir out;
    RecordingDialogs dialogs;
    tcezq::RunResult result;

    SampleRun(const QString& root, int bimester, const QStringList& annexes,
              const QString& entityItem = QStringLiteral("0000 - CONSOLIDADO"), const QString& fund = QString())
    {
        tcezq::Session session(root);
        session.connectCurrent(dialogs);
        tcezq::NoProgress progress;
        tcezq::GeneratedFiles files;
        tcezq::SubmissionFile file(files, out.path() + QLatin1Char('/'));
        tcezq::GenerationRun run(session, dialogs, progress, files, file);
        tcezq::RunChoices choices;
        choices.bimester = bimester;
        choices.outputFolder = out.path() + QLatin1Char('/');
        choices.annexes = annexes;
        choices.entityItem = entityItem;
        // A non-empty fund code turns the fund scope on; an empty one keeps the whole entity.
        choices.fundScope = !fund.isEmpty();
        choices.fundCode = fund;
        // The outcome and the list of files out of layout stay in result. The dialogs keep the
        // boxes, the last being the run's summary.
        result = run.run(choices);
    }

    // Reads the file as Latin-1, one character per byte, so line lengths count bytes as the layout
    // widths do. Splitting on CRLF leaves an empty piece after the final line ending, which is
    // dropped. A file that cannot be opened gives no lines, which fails the "more than two lines"
    // checks.
    QStringList lines(const QString& name) const
    {
        QFile f(out.path() + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    // The error log's lines with the sequence numbers taken out.
    QStringList log(const QString& key) const
    {
        // The log of REC0114S is log_erro_REC0114S.dat. Sequence numbers depend on the order rows
        // are read, so "Sequência:123" becomes "Sequência:N" before the expected fragments are
        // searched for.
        QStringList l = lines(QStringLiteral("log_erro_") + key + QStringLiteral(".dat"));
        for (QString& line : l)
            line.replace(QRegularExpression(QStringLiteral("Sequência:\\d+")), QStringLiteral("Sequência:N"));
        return l;
    }
};

struct ScopeCase {
    const char* entityItem;
    const char* fund;
};

TEST(SampleInstallation, TheRunsValidationsPassForEveryBimesterAndScope)
{
    REQUIRE_SAMPLE();
    // Seven scopes: the consolidated item, each of the three entities, and entity 0001 restricted
    // to each of its three funds.
    const ScopeCase scopes[] = {
        {"0000 - CONSOLIDADO", ""},
        {"0001 - Prefeitura Municipal de São João do Vale Quieto", ""},
        {"0002 - Câmara Municipal de São João do Vale Quieto", ""},
        {"0003 - Instituto de Previdência dos Servidores de São João - IPSJ", ""},
        {"0001 - Prefeitura Municipal de São João do Vale Quieto", "1"},
        {"0001 - Prefeitura Municipal de São João do Vale Quieto", "2"},
        {"0001 - Prefeitura Municipal de São João do Vale Quieto", "3"},
    };
    // Six bimesters times seven scopes makes 42 runs with no annex chosen, each expected to end in
    // Success with the single success box.
    for (int bimester = 1; bimester <= 6; ++bimester) {
        for (const ScopeCase& scope : scopes) {
            SampleRun run(sample.root, bimester, {}, QString::fromUtf8(scope.entityItem), QString::fromUtf8(scope.fund));
            EXPECT_EQ(run.result.outcome, tcezq::RunOutcome::Success)
                << "bimester " << bimester << ", " << scope.entityItem << " fund " << scope.fund << ": "
                << run.dialogs.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(run.dialogs.texts(), QStringList{QStringLiteral("Arquivos Gerados com Sucesso!")});
        }
    }
}

// Each annex file the run writes on the sample: its file name for the bimester, and
// what its error log must report of the problems planted in the sample.
struct AnnexFile {
    const char* code;
    const char* key;        // "BB" stands for the bimester
    int bimester;
    // Fragments the log must contain, each of which may appear anywhere in it. An empty list only
    // asks that the file has lines.
    std::vector<const char*> logged;
};

// The ANEXO entries appear only for the sixth bimester, the one bimester in which runOf includes
// writers marked annual.
const AnnexFile kAnnexFiles[] = {
    {"REC", "RECBB14S", 1,
     {"Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:RECEITA TCE)",
      "Registro:1 Sequência:N Erro: CODIGO DA RECEITA:  Nº CLASSIFICAÇÃO DA RECEITA Inválido",
      "Registro:1 Sequência:N Erro:5 Descrição do Erro: Código da Receita não pode Receber Movimento(Campo:CODIGO DA "
      "RECEITA TCE: 13100000)",
      "Registro:1 Sequência:N Erro: CODIGO DA RECEITA: 16001399 Nº CLASSIFICAÇÃO DA RECEITA Inválido",
      "Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:FONTE DE RECURSO DA RECEITA: 19113800)"}},
    {"REC", "RECBB14S", 2,
     {"Registro:1 Sequência:N Erro:6 Descrição do Erro: Receita Realizada no Exercício inferior a do "
      "Bimestre(Campo:CODIGO DA RECEITA TCE: 19229900)"}},
    {"REC", "RECBB14S", 6, {"Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:RECEITA TCE)"}},
    {"DES", "DESBB14S", 1,
     {"Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:CODIGO DA DESPESA)",
      "Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - FONTE DE RECURSO NÃO "
      "INFORMADA)",
      "Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - PROGRAMA NÃO INFORMADO)",
      "Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - PROJETO/ATIVIDADE NÃO "
      "INFORMADO)",
      "Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - FUNCÃO NÃO INFORMADO)",
      "Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - SUBFUNCAO NÃO INFORMADO)"}},
    {"DES", "DESBB14S", 6, {}},
    {"DPF", "DPFBB14S", 1,
     {"Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:FUNCAO)",
      "Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:SUBFUNCAO)"}},
    {"DPF", "DPFBB14S", 6,
     {"Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:FUNCAO)",
      "Registro:1 Sequência:N Erro:1 Descrição do Erro: Campo Vazio(Campo:SUBFUNCAO)"}},
    {"EMP", "EMPBB14", 1,
     {"Erro:  CNPJ Nº 33104577000101 Inválido", "Erro:  CPF Nº 34567890176    Inválido",
      "Erro:  CNPJ Nº 00000000000000 Inválido", "Campo Vazio(Campo:PROCESSO DO EMPENHO: ",
      "Campo Vazio(Campo:DOCUMENTO DO FORNECEDOR DO EMPENHO N.º ",
      "Erro:0 Descrição do Erro: (Campo:NÚMERO DA NOTA COM CARACTER INVÁLIDO)", "Campo Vazio(Campo:CHEQUE)"}},
    {"EMP", "EMPBB14", 6,
     {"Erro:  CNPJ Nº 33104577000101 Inválido", "Erro:  CPF Nº 34567890176    Inválido",
      "Campo Vazio(Campo:PROCESSO DO EMPENHO: ", "Campo Vazio(Campo:CHEQUE)"}},
    {"LIC", "LICBB14", 1,
     {"Campo Vazio(Campo:PROCESSO)", "Campo Vazio(Campo:DATA DE PUBLICAÇÃO)", "Campo Vazio(Campo:DOCUMENTO)",
      "DO CONTRATO DIFERENTE DO PROCESSO", "Campo Vazio(Campo:INICIO DA VIGENCIA)",
      "Campo Vazio(Campo:FINAL DA VIGENCIA)", "Campo Vazio(Campo:DATA INICIAL)", "Campo Vazio(Campo:DATA FINAL)",
      "Campo Vazio(Campo:DATA DE PUBLICACAO)",
      "Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:TIPO DO DOCUMENTO PJ DO PARTICIPANTE "}},
    {"LIC", "LICBB14", 6,
     {"Campo Vazio(Campo:PROCESSO)", "Campo Vazio(Campo:DATA DE PUBLICAÇÃO)", "Campo Vazio(Campo:DOCUMENTO)",
      "DO CONTRATO DIFERENTE DO PROCESSO", "Campo Vazio(Campo:INICIO DA VIGENCIA)",
      "Campo Vazio(Campo:FINAL DA VIGENCIA)", "Campo Vazio(Campo:DATA INICIAL)", "Campo Vazio(Campo:DATA FINAL)",
      "Campo Vazio(Campo:DATA DE PUBLICACAO)",
      "Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:TIPO DO DOCUMENTO PJ DO PARTICIPANTE "}},
    {"SUP", "SUPBB14", 1,
     {"Campo Vazio(Campo:PROCESSO DO EMPENHO ", "Campo Vazio(Campo:DOCUMENTO DO FORNECEDOR DO EMPENHO ",
      "Campo Vazio(Campo:PROCESSO)"}},
    {"SUP", "SUPBB14", 6,
     {"Campo Vazio(Campo:PROCESSO DO EMPENHO ", "Campo Vazio(Campo:DOCUMENTO DO FORNECEDOR DO EMPENHO ",
      "Campo Vazio(Campo:PROCESSO)"}},
    {"A21", "A21BB14", 1, {}},
    {"A21", "A21BB14", 6, {}},
    {"A42", "A42BB14", 1,
     {"Campo Vazio(Campo:DATA DA LEI ORÇAMENTÁRIA)", "Campo Vazio(Campo:NOME DO RESPONSÁVEL DA UNIDADE GESTORA)",
      "Campo Vazio(Campo:DATA DA LEI DA UNIDADE ORÇAMENTÁRIA: 0200801)"}},
    {"A42", "A42BB14", 6,
     {"Campo Vazio(Campo:DATA DA LEI ORÇAMENTÁRIA)", "Campo Vazio(Campo:NOME DO RESPONSÁVEL DA UNIDADE GESTORA)",
      "Campo Vazio(Campo:DATA DA LEI DA UNIDADE ORÇAMENTÁRIA: 0200801)"}},
    {"OBRAS", "OBRAS", 1,
     {"Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:FONTE3 DA OBRA: 1)",
      "Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:CNPJ DO CONTRATO: 2 DA OBRA: 1)"}},
    {"OBRAS", "OBRAS", 6,
     {"Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:CODCIDADE DA OBRA: 4)",
      "Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:CNPJ DO CONTRATO: 6 DA OBRA: 4)"}},
    {"29", "ANEXO29", 6, {}},
    {"30", "ANEXO30", 6, {}},
    {"31", "ANEXO31", 6, {}},
    {"32", "ANEXO32", 6, {}},
    {"33", "ANEXO33", 6, {}},
    {"35", "ANEXO35", 6, {}},
    {"36", "ANEXO36", 6, {}},
    {"37", "ANEXO37", 6, {}},
};

// One run per bimester with every writer this build has, shared by the cases.
const SampleRun& runOf(int bimester)
{
    // One run per bimester, made on first request and kept in a static map for the rest of the
    // program. The width, layout and log tests therefore all read the same files.
    static std::map<int, std::unique_ptr<SampleRun>> runs;
    auto& run = runs[bimester];
    if (!run) {
        QStringList annexes;
        // Asks only for writers that have a make function, and for those marked annual only in
        // bimester 6.
        for (const tcezq::WriterInfo& w : tcezq::writerTable())
            if (w.make && (!w.annual || bimester == 6))
                annexes << w.code;
        // Calls Sample::get() without checking its error; every caller runs REQUIRE_SAMPLE first.
        run = std::make_unique<SampleRun>(Sample::get().root, bimester, annexes);
    }
    return *run;
}

// Every writer of this build, on the sample: more than a header and a trailer, and the
// planted problems in its error log. Writers not built yet are left out (and named).
TEST(SampleInstallation, TheWritersWriteLinesAndReportThePlantedProblems)
{
    REQUIRE_SAMPLE();
    QStringList missing;
    for (const AnnexFile& a : kAnnexFiles) {
        // Every code listed above must be known to findWriter, even when its writer is not built
        // yet. Those without make are collected once each and skipped.
        const tcezq::WriterInfo* writer = tcezq::findWriter(QString::fromLatin1(a.code));
        ASSERT_NE(writer, nullptr) << a.code;
        if (!writer->make) {
            if (!missing.contains(QString::fromLatin1(a.code)))
                missing << QString::fromLatin1(a.code);
            continue;
        }
        // "RECBB14S" with bimester 1 becomes "REC0114S", the name of both the TXT file and its
        // log.
        const QString key = QString::fromLatin1(a.key).replace(
            QStringLiteral("BB"), QStringLiteral("%1").arg(a.bimester, 2, 10, QLatin1Char('0')));
        SCOPED_TRACE(key.toStdString());
        const SampleRun& run = runOf(a.bimester);
        // WithErrors is accepted too, because the planted problems are reported as errors.
        ASSERT_TRUE(run.result.outcome == tcezq::RunOutcome::Success
                    || run.result.outcome == tcezq::RunOutcome::WithErrors)
            << run.dialogs.texts().join(QLatin1Char('|')).toStdString();
        // More than two lines means a header, a trailer and at least one record.
        EXPECT_GT(run.lines(key + QStringLiteral(".TXT")).size(), 2);
        // The log is joined into one text so that each fragment may be matched anywhere in it.
        const QString log = run.log(key).join(QLatin1Char('\n'));
        for (const char* expected : a.logged)
            EXPECT_TRUE(log.contains(QString::fromUtf8(expected))) << "lacks: " << expected;
    }
    // Writers not built yet are printed as a note instead of failing the test.
    if (!missing.isEmpty())
        std::cout << "[   NOTE   ] writers not in this build yet: " << missing.join(QStringLiteral(", ")).toStdString()
                  << std::endl;
}

// The width of every record type of every file: the first character of a line is
// its record type.
const std::map<QString, std::map<char, int>> kRecordWidths = {
    {QStringLiteral("REC"), {{'0', 160}, {'1', 280}, {'2', 160}, {'9', 160}}},
    {QStringLiteral("DES"), {{'0', 160}, {'1', 281}, {'2', 291}, {'3', 281}, {'4', 200}, {'9', 160}}},
    {QStringLiteral("DPF"), {{'0', 160}, {'1', 160}, {'9', 160}}},
    {QStringLiteral("EMP"), {{'0', 280}, {'1', 280}, {'2', 280}, {'3', 280}, {'4', 280}, {'9', 280}}},
    {QStringLiteral("LIC"), {{'0', 250}, {'1', 291}, {'2', 271}, {'3', 291}, {'4', 277}, {'9', 250}}},
    {QStringLiteral("SUP"), {{'0', 240}, {'1', 301}, {'2', 240}, {'9', 240}}},
    {QStringLiteral("A21"), {{'0', 250}, {'1', 435}, {'2', 165}, {'3', 265}, {'9', 250}}},
    {QStringLiteral("A42"), {{'0', 160}, {'1', 382}, {'2', 370}, {'3', 388}, {'4', 370}, {'9', 1}}},
    {QStringLiteral("OBRAS"), {{'0', 160}, {'1', 694}, {'2', 795}, {'3', 530}, {'4', 562}, {'9', 160}}},
    {QStringLiteral("ANEXO29"), {{'0', 160}, {'1', 200}, {'9', 160}}},
    {QStringLiteral("ANEXO30"), {{'0', 160}, {'1', 200}, {'9', 160}}},
    {QStringLiteral("ANEXO31"), {{'0', 160}, {'1', 210}, {'9', 160}}},
    {QStringLiteral("ANEXO32"), {{'0', 160}, {'1', 200}, {'9', 160}}},
    {QStringLiteral("ANEXO33"), {{'0', 160}, {'1', 200}, {'9', 160}}},
    {QStringLiteral("ANEXO35"), {{'0', 160}, {'1', 252}, {'9', 160}}},
    {QStringLiteral("ANEXO36"), {{'0', 160}, {'1', 200}, {'9', 160}}},
    {QStringLiteral("ANEXO37"), {{'0', 160}, {'1', 200}, {'9', 160}}},
};

// Every line of every file the sample gives in the first and the sixth bimester has
// the width of its record type.
TEST(SampleInstallation, EveryLineHasTheWidthOfItsRecordType)
{
    REQUIRE_SAMPLE();
    // Takes the annex code off a file name. The lazy group stops before the last four digits and
    // an optional S, so "REC0114S.TXT" gives "REC". A name without four digits before ".TXT", such
    // as "ANEXO29.TXT", does not match and only loses its extension.
    const QRegularExpression periodKey(QStringLiteral("^(.*?)\\d{4}S?\\.TXT$"));
    for (const int bimester : {1, 6}) {
        const SampleRun& run = runOf(bimester);
        // Every TXT in the run's folder, sorted by name.
        const QStringList files = QDir(run.out.path()).entryList({QStringLiteral("*.TXT")}, QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty());
        for (const QString& name : files) {
            const QRegularExpressionMatch m = periodKey.match(name);
            const QString code = m.hasMatch() ? m.captured(1) : name.chopped(4);
            SCOPED_TRACE(name.toStdString());
            const auto widths = kRecordWidths.find(code);
            // A file whose code has no widths listed fails here, so a new writer needs its record
            // widths added above.
            ASSERT_NE(widths, kRecordWidths.end());
            const QStringList lines = run.lines(name);
            EXPECT_GT(lines.size(), 2);
            for (int i = 0; i < lines.size(); ++i) {
                const QString& line = lines[i];
                ASSERT_FALSE(line.isEmpty()) << "line " << i + 1;
                // The first character, read as Latin-1, is the record type, and a type missing
                // from the code's map fails the line. A REC line starting with '1', for instance,
                // must be 280 characters long.
                const auto width = widths->second.find(line.at(0).toLatin1());
                ASSERT_NE(width, widths->second.end()) << "line " << i + 1;
                EXPECT_EQ(line.size(), width->second) << "line " << i + 1;
            }
        }
    }
}

// Every file the sample gives in the first and the sixth bimester keeps the court's
// layout, apart from the lines its error log explains, and the run's summary says so;
// the summary ends with the files checked against one another, every rule in order.
TEST(SampleInstallation, EveryFileKeepsTheLayoutApartFromWhatItsLogExplains)
{
    REQUIRE_SAMPLE();
    for (const int bimester : {1, 6}) {
        SCOPED_TRACE(bimester);
        const SampleRun& run = runOf(bimester);
        // Each submission file found in the run's folder must pass checkLayoutFile; its report is
        // printed on failure.
        const QStringList paths = tcezq::layout::submissionFilesIn(run.out.path());
        EXPECT_FALSE(paths.isEmpty());
        for (const QString& path : paths) {
            const tcezq::layout::LayoutCheck check = tcezq::layout::checkLayoutFile(path, QFileInfo(path).fileName());
            EXPECT_TRUE(check.ok()) << tcezq::layout::layoutReport(check).toStdString();
        }
        // The run's own list of files out of layout must be empty as well.
        EXPECT_EQ(run.result.outOfLayout, QStringList());
        // The function line of the budget line planted without function: blank where
        // the layout asks for digits, and logged.
        const QString dpf =
            run.out.filePath(QStringLiteral("DPF%1").arg(bimester, 2, 10, QLatin1Char('0')) + QStringLiteral("14S.TXT"));
        const tcezq::layout::LayoutCheck check = tcezq::layout::checkLayoutFile(dpf, QStringLiteral("DPF"));
        EXPECT_EQ(check.readError, QString());
        // Keeps only the problems the checker marks as explained by the log. Their line number
        // depends on row order, so it becomes N. The two expected problems are the blank FUNCAO at
        // columns 3-4 and the blank SUBFUNCAO at 5-7.
        QStringList explained;
        for (const tcezq::layout::LayoutProblem& p : check.problems)
            if (p.explained)
                explained << tcezq::layout::problemLine(check.file, p).replace(QRegularExpression(QStringLiteral(":\\d+:")),
                                                                                QStringLiteral(":N:"));
        EXPECT_EQ(explained, QStringList({"DPF:N: registro 1, campo FUNCAO (colunas 3-4): \"  \" não é um número (só dígitos)",
                                          "DPF:N: registro 1, campo SUBFUNCAO (colunas 5-7): \"   \" não é um número (só "
                                          "dígitos)"}));
        // The last box is the run's summary. Its count of files in order and written must equal
        // paths.size(), none may be out of layout or unwritten, and it ends with the cross-file
        // check.
        ASSERT_FALSE(run.dialogs.texts().isEmpty());
        EXPECT_TRUE(run.dialogs.texts().last().contains(
            QStringLiteral("\rVerificação do leiaute: %1 arquivos em ordem.\rArquivos gravados: %1 (")
                .arg(paths.size())))
            << run.dialogs.texts().last().toStdString();
        EXPECT_TRUE(run.dialogs.texts().last().contains(QStringLiteral(" 0 fora do leiaute); não gravados: 0.\r")))
            << run.dialogs.texts().last().toStdString();
        // The files checked against one another end the summary.
        EXPECT_TRUE(run.dialogs.texts().last().endsWith(QStringLiteral("\rConferência entre arquivos: 8 regras em ordem.")))
            << run.dialogs.texts().last().toStdString();
    }
}

TEST(SampleInstallation, TheRevenueFileCarriesTheNamesInWindows1252)
{
    REQUIRE_SAMPLE();
    const tcezq::WriterInfo* writer = tcezq::findWriter(QStringLiteral("REC"));
    ASSERT_TRUE(writer && writer->make);
    const SampleRun& run = runOf(1);
    QFile f(run.out.path() + QStringLiteral("/REC0114S.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray header = f.readLine();
    EXPECT_TRUE(header.startsWith("0RECEITA   201401O")) << header.constData();
    // The 51 bytes from offset 36 hold "1001" and the entity's 47-character name. Each accented
    // letter is a single byte, so 4 + 47 fill the field exactly; in UTF-8 the two ã would take two
    // bytes each.
    EXPECT_EQ(header.mid(36, 51), QByteArray("1001Prefeitura Municipal de S\xE3o Jo\xE3o do Vale Quieto"));
}

// Built fast (forced writes off, no statistics), left as a database in use is: forced
// writes on, index statistics that reflect the rows (the query plans depend on them).
TEST(SampleInstallation, IsLeftAsADatabaseInUse)
{
    REQUIRE_SAMPLE();
    // MON$DATABASE has one row, for the attached database; a 1 in MON$FORCED_WRITES means forced
    // writes are on.
    for (const QString& db : {sample.summary.currentDatabase, sample.summary.previousDatabase})
        EXPECT_EQ(column(db, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")), QStringList{QStringLiteral("1")})
            << db.toStdString();
    // The selectivity of an index is 1 / its distinct keys; 0 until first computed.
    const QStringList selectivity =
        column(sample.current(), QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"),
               {QStringLiteral("IX_RATEIO_PAGAMENTO_PKEMP")});
    // Exactly one row, so the index IX_RATEIO_PAGAMENTO_PKEMP exists.
    ASSERT_EQ(selectivity.size(), 1);
    EXPECT_GT(selectivity.first().toDouble(), 0.0);
    // Below 0.01 means more than 100 distinct keys were counted; above 0 means the statistics were
    // computed at all.
    EXPECT_LT(selectivity.first().toDouble(), 0.01);
}

TEST(SampleInstallation, CountsOfTheSummaryAreThoseOfTheDatabase)
{
    REQUIRE_SAMPLE();
    const SampleSummary& s = sample.summary;
    const QString db = sample.current();
    EXPECT_EQ(s.year, 2014);
    EXPECT_EQ(s.scale, 1);
    EXPECT_EQ(s.entities, 3);
    EXPECT_EQ(s.funds, 3);
    // The summary counts as commitments the positive ones issued in 2014, and as revenue postings
    // every RECEIT row.
    EXPECT_EQ(s.commitments, countOf(db, QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE VADEM > 0 AND "
                                                         "EXTRACT(YEAR FROM DATAE) = 2014")));
    EXPECT_EQ(s.revenuePostings, countOf(db, QStringLiteral("SELECT COUNT(*) FROM RECEIT")));
    // Some 500 commitments a bimester at scale 1.
    EXPECT_GE(s.commitmentsFirstBimester, 500);
    EXPECT_LE(s.commitmentsFirstBimester, 650);
    // Forty carried-over commitments at scale 1; the scale test expects exactly three times as
    // many at scale 3.
    EXPECT_EQ(s.carriedOver, 40);
}

// Aggregates that change when any generated value changes.
QStringList fingerprint(const QString& db)
{
    // Each query joins COUNT and SUMs with || into one text per table, so a change in the number
    // of rows, an amount, a key or a text length shows up as a different string.
    QStringList out;
    for (const char* sql : {
             "SELECT COUNT(*) || '/' || SUM(VADEM) || '/' || SUM(NEMPG) || '/' || SUM(CODIF) FROM DESPES",
             "SELECT COUNT(*) || '/' || SUM(VAREC) || '/' || SUM(FICHA) FROM RECEIT",
             "SELECT COUNT(*) || '/' || SUM(VALOR) || '/' || SUM(ORDPG) FROM RATEIO_PAGAMENTO",
             "SELECT COUNT(*) || '/' || SUM(VALOR) FROM DESLIQ",
             "SELECT COUNT(*) || '/' || SUM(VATO1) || '/' || SUM(SUBEM) FROM CADPRO",
             "SELECT COUNT(*) || '/' || SUM(CHAR_LENGTH(NOME)) FROM DESFOR",
             "SELECT COUNT(*) || '/' || SUM(VALCON) FROM CONTRATOS",
             "SELECT COUNT(*) || '/' || SUM(CHAR_LENGTH(NOTA)) FROM NOTA",
         })
        out << column(db, QString::fromLatin1(sql));
    return out;
}

TEST(SampleInstallation, EveryBuildHoldsTheSameData)
{
    REQUIRE_SAMPLE();
    QTemporaryDir dir;
    // A second scale 1 build, into a folder that does not exist yet, must match the shared sample
    // by every aggregate of fingerprint.
    const SampleSummary again = tcezq::buildSampleInstallation(dir.path() + QStringLiteral("/outra"), 1);
    EXPECT_EQ(fingerprint(again.currentDatabase), fingerprint(sample.current()));
}

// The classifications the expense file lists: those of the year's budget lines and
// those the carried-over commitments had when issued.
const char* const kClassifications =
    "SELECT COUNT(*) FROM (SELECT COALESCE(CATEC, '0.0.00.00') AS N, FONCODIGO AS F, CODLO AS U, "
    "FUNCAO || '.' || SUBFUNCAO || '.' || PROGRAMA || '.' || PROJATIV AS P FROM DESDIS WHERE EXTRA = 'N' "
    "UNION SELECT A.CATEC_ANT, COALESCE(A.FRC, B.FONCODIGO), A.CODLO_ANT, A.CFPRO_ANT FROM DESPES A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.EXTRA = 'S') C";

TEST(SampleInstallation, TheScaleMultipliesTheBudgetAndTheMovement)
{
    REQUIRE_SAMPLE();
    QTemporaryDir dir;
    // Built straight into the empty temporary folder, which the builder accepts just as it accepts
    // a missing one.
    const SampleSummary big = tcezq::buildSampleInstallation(dir.path(), 3);
    const SampleSummary& small = sample.summary;
    EXPECT_EQ(big.scale, 3);
    EXPECT_EQ(big.entities, small.entities);
    // Carried-over commitments and agreements grow exactly with the scale.
    EXPECT_EQ(big.carriedOver, 3 * small.carriedOver);
    EXPECT_EQ(big.agreements, 3 * small.agreements);
    for (const auto& [name, large, unit] : {std::tuple{"commitments", big.commitments, small.commitments},
                                            std::tuple{"revenue postings", big.revenuePostings, small.revenuePostings},
                                            std::tuple{"first bimester", big.commitmentsFirstBimester,
                                                       small.commitmentsFirstBimester},
                                            std::tuple{"payments", big.payments, small.payments},
                                            std::tuple{"procurements", big.procurements, small.procurements},
                                            std::tuple{"budget lines", big.budgetLines, small.budgetLines}}) {
        // Integer bounds of 2.6 and 3.6 times the scale 1 figure. For 550 first-bimester
        // commitments, the scale 3 build must give 1430 to 1980.
        EXPECT_GE(large, unit * 26 / 10) << name;
        EXPECT_LE(large, unit * 36 / 10) << name;
    }

    // The budget grows in every part of its classification, not by repeating the same
    // lines, and every code it uses is registered.
    const auto both = [&](const char* sql) {
        // countOf of the same query on both databases, the small one first.
        return std::pair{countOf(small.currentDatabase, QString::fromLatin1(sql)),
                         countOf(big.currentDatabase, QString::fromLatin1(sql))};
    };
    const auto [smallClassifications, bigClassifications] = both(kClassifications);
    // The distinct tuples of economic category, fund source, unit and function-program path the
    // expense file lists must at least triple.
    EXPECT_GE(bigClassifications, smallClassifications * 3) << smallClassifications;
    for (const char* sql : {"SELECT COUNT(DISTINCT CODLO) FROM DESDIS WHERE EXTRA = 'N'",
                            "SELECT COUNT(DISTINCT PROGRAMA) FROM DESDIS WHERE EXTRA = 'N'",
                            "SELECT COUNT(DISTINCT PROJATIV) FROM DESDIS WHERE EXTRA = 'N'",
                            "SELECT COUNT(DISTINCT FUNCAO || SUBFUNCAO) FROM DESDIS WHERE EXTRA = 'N'",
                            "SELECT COUNT(DISTINCT CATEC) FROM DESDIS WHERE EXTRA = 'N'",
                            "SELECT COUNT(DISTINCT FONCODIGO) FROM DESDIS WHERE EXTRA = 'N'",
                            "SELECT COUNT(*) FROM RECDIS"}) {
        const auto [before, after] = both(sql);
        // Each part of the classification grows on its own, so the larger budget holds new codes
        // and not only more lines with the same ones.
        EXPECT_GT(after, before) << sql;
    }
    // Orphan checks on the big build, each of which must count zero. Every unit, organ, program,
    // project or activity and fund source that a budget line or revenue uses is therefore
    // registered.
    for (const char* sql :
         {"SELECT COUNT(*) FROM DESDIS B WHERE B.EXTRA = 'N' AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U "
          "WHERE U.PODER = B.PODER AND U.ORGAO = B.ORGAO AND U.UNIDADE = B.UNIDADE AND U.CODLO = B.CODLO)",
          "SELECT COUNT(*) FROM TABUNIDADE U WHERE NOT EXISTS (SELECT 1 FROM TABORGAO O "
          "WHERE O.PODER = U.PODER AND O.ORGAO = U.ORGAO)",
          "SELECT COUNT(*) FROM DESDIS B WHERE B.EXTRA = 'N' AND NOT EXISTS (SELECT 1 FROM TABPROGRAMA P "
          "WHERE P.PROGRAMA = B.PROGRAMA)",
          "SELECT COUNT(*) FROM DESDIS B WHERE B.EXTRA = 'N' AND NOT EXISTS (SELECT 1 FROM TABPROJATIV P "
          "WHERE P.PROJATIV = B.PROJATIV)",
          "SELECT COUNT(*) FROM DESDIS B WHERE B.FONCODIGO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM FONCODIGO F "
          "WHERE F.FONCODIGO = B.FONCODIGO)",
          "SELECT COUNT(*) FROM RECDIS R WHERE R.FONCODIGO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM FONCODIGO F "
          "WHERE F.FONCODIGO = R.FONCODIGO)"})
        EXPECT_EQ(countOf(big.currentDatabase, QString::fromLatin1(sql)), 0) << sql;
}

TEST(SampleInstallation, RefusesAFolderThatIsNotEmpty)
{
    QTemporaryDir dir;
    QFile note(dir.path() + QStringLiteral("/leia-me.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    // Any content makes the folder non-empty.
    note.write("conteúdo");
    note.close();
    try {
        tcezq::buildSampleInstallation(dir.path(), 1);
        FAIL() << "no error";
    } catch (const AppError& e) {
        // The message shows the folder with the platform's separators.
        EXPECT_EQ(e.message(), QStringLiteral("A pasta %1 não está vazia. A instalação de exemplo é criada numa pasta "
                                              "vazia ou ainda inexistente.")
                                   .arg(QDir::toNativeSeparators(dir.path())));
    }
    // The refusal leaves the existing file alone and creates nothing beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("leia-me.txt")});
}

TEST(SampleInstallation, RefusesAFileAsDestination)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/arquivo");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    try {
        tcezq::buildSampleInstallation(path, 1);
        FAIL() << "no error";
    } catch (const AppError& e) {
        // An existing file as destination is refused with its own message.
        EXPECT_EQ(e.message(), QStringLiteral("O destino %1 não é uma pasta.").arg(QDir::toNativeSeparators(path)));
    }
}

TEST(SampleInstallation, RefusesAScaleOutOfRangeAndAnEmptyDestination)
{
    QTemporaryDir dir;
    // Every scale outside 1 to 1000 is refused with the same message.
    for (const int scale : {0, -1, 1001}) {
        try {
            tcezq::buildSampleInstallation(dir.path(), scale);
            ADD_FAILURE() << "no error for scale " << scale;
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("A escala deve ser um número de 1 a 1000."));
        }
    }
    try {
        // A destination of only spaces counts as none.
        tcezq::buildSampleInstallation(QStringLiteral("  "), 1);
        ADD_FAILURE() << "no error for an empty destination";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Informe a pasta de destino da instalação de exemplo."));
    }
    // None of the refusals created anything in the folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(SampleInstallation, RefusesAFolderThatCannotBeWritten)
{
    // The superuser is not bound by the permission bits, so the refusal could not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for the superuser";
    QTemporaryDir dir;
    // The owner may read and enter the folder but not write to it, so the subfolder cannot be
    // created.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString target = dir.path() + QStringLiteral("/exemplo");
    try {
        tcezq::buildSampleInstallation(target, 1);
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível criar a pasta %1. Verifique se há permissão de escrita.")
                                   .arg(QDir::toNativeSeparators(target)));
    }
    // Write permission is given back so that QTemporaryDir can remove the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// tcezq-cli, as a person runs it.
struct Cli {
    // exitCode stays -1 when the process does not finish in time.
    int exitCode = -1;
    QString out, err;
};

// The built tcezq-cli (the build tells the tests where it is).
QString cliPath()
{
    // TCEZQ_CLI_PATH is a macro the build defines.
    return QStringLiteral(TCEZQ_CLI_PATH);
}

Cli cli(const QStringList& args)
{
    Cli r;
    QProcess p;
    p.start(cliPath(), args);
    // Waits up to 300000 ms, five minutes. On timeout the result keeps exitCode -1 and empty
    // output.
    if (!p.waitForFinished(300000))
        return r;
    r.exitCode = p.exitCode();
    // Both streams are read as UTF-8.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Stops the test when the executable is missing or cannot be run.
#define REQUIRE_CLI() ASSERT_TRUE(QFileInfo(cliPath()).isExecutable()) << cliPath().toStdString()

TEST(SampleCommand, RefusesMissingDestinationAndBadScale)
{
    REQUIRE_CLI();
    struct Case {
        QStringList args;
        const char* message;
    };
    QTemporaryDir dir;
    // Each wrong command line must end with exit code 2 and a stderr that starts with the given
    // message. "--escala=1001" shows the value may also follow an equals sign.
    const Case cases[] = {
        {{QStringLiteral("exemplo")}, "tcezq-cli: informe a pasta de destino com --destino DIR\n"},
        {{QStringLiteral("exemplo"), QStringLiteral("--destino"), dir.path(), QStringLiteral("--escala"), QStringLiteral("0")},
         "tcezq-cli: --escala deve ser um número de 1 a 1000\n"},
        {{QStringLiteral("exemplo"), QStringLiteral("--destino"), dir.path(), QStringLiteral("--escala=1001")},
         "tcezq-cli: --escala deve ser um número de 1 a 1000\n"},
        {{QStringLiteral("exemplo"), QStringLiteral("--destino"), dir.path(), QStringLiteral("--escala"), QStringLiteral("x")},
         "tcezq-cli: --escala deve ser um número de 1 a 1000\n"},
        {{QStringLiteral("exemplo"), QStringLiteral("--destino")}, "tcezq-cli: a opção --destino precisa de um valor\n"},
    };
    for (const Case& c : cases) {
        const Cli r = cli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // No refused command wrote anything into the destination.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(SampleCommand, BuildsThenVerifiesThenGenerates)
{
    REQUIRE_CLI();
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/exemplo");

    // Scale 2 this time, into a subfolder that does not exist yet.
    const Cli built = cli({QStringLiteral("exemplo"), QStringLiteral("--destino"), root, QStringLiteral("--escala"),
                           QStringLiteral("2")});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    EXPECT_TRUE(built.out.contains(QStringLiteral("Conteúdo do exercício 2014 (escala 2):"))) << built.out.toStdString();
    EXPECT_TRUE(built.out.contains(QStringLiteral("Entidades: 3   Fundos: 3"))) << built.out.toStdString();
    EXPECT_TRUE(built.out.contains(QStringLiteral("  ") + root + QStringLiteral("/QUBA_8/BASE/ARQ2014/QUBA2014.FDB  (exercício 2014)\n")))
        << built.out.toStdString();
    EXPECT_TRUE(built.out.contains(QStringLiteral("  tcezq-cli verificar --programa ") + root + QLatin1Char('\n')));
    EXPECT_TRUE(built.out.contains(QStringLiteral("  tcezq-cli gerar --programa ") + root
                                   + QStringLiteral(" --bimestre 1 --saida PASTA\n")));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Empenhos do exercício: (\\d+) \\(1º bimestre: (\\d+)\\)")).match(built.out);
    ASSERT_TRUE(m.hasMatch()) << built.out.toStdString();
    // At scale 2 the first bimester has at least 1000 commitments, twice the 500 the scale 1
    // sample is held to.
    EXPECT_GE(m.captured(2).toInt(), 1000);

    // verificar on the new installation must exit 0, list the entities, find the previous year's
    // database open, and end with the success line.
    const Cli verified = cli({QStringLiteral("verificar"), QStringLiteral("--programa"), root});
    EXPECT_EQ(verified.exitCode, 0) << verified.out.toStdString();
    EXPECT_TRUE(verified.out.contains(QStringLiteral("  0001 - Prefeitura Municipal de São João do Vale Quieto\n")));
    EXPECT_TRUE(verified.out.contains(QStringLiteral("Base do exercício anterior: ") + root
                                      + QStringLiteral("/QUBA_8/BASE/ARQ2013/QUBA2013.FDB (aberta)\n")))
        << verified.out.toStdString();
    EXPECT_TRUE(verified.out.endsWith(QStringLiteral("Resultado: instalação em ordem.\n")));

    const QString out = dir.path() + QStringLiteral("/saida");
    ASSERT_TRUE(QDir().mkpath(out));
    // Generates only REC for the first bimester into a folder made beforehand.
    const Cli generated = cli({QStringLiteral("gerar"), QStringLiteral("--programa"), root, QStringLiteral("--bimestre"),
                               QStringLiteral("1"), QStringLiteral("--saida"), out, QStringLiteral("--anexos"),
                               QStringLiteral("REC")});
    // The planted revenue problems make it a run with errors.
    EXPECT_EQ(generated.exitCode, 1) << generated.out.toStdString() << generated.err.toStdString();
    QFile rec(out + QStringLiteral("/REC0114S.TXT"));
    ASSERT_TRUE(rec.open(QIODevice::ReadOnly));
    // More than 30 CRLF-terminated lines in the written REC file.
    EXPECT_GT(rec.readAll().count("\r\n"), 30);
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/log_erro_REC0114S.dat")).isFile());
}

// Each writer's statement list names every statement its run sends (the list is what
// the query catalogue test runs against the schema): a run of one annex on the sample
// prepares its writer's listed statements and, beside them, only the statements every
// run prepares, whichever annex it writes.
TEST(SampleInstallation, EachWritersStatementListNamesEveryStatementItsRunSends)
{
    REQUIRE_SAMPLE();
    std::map<QString, QSet<QString>> unlisted; // by writer code
    QSet<QString> everyRun;
    bool first = true;
    for (const tcezq::WriterInfo& w : tcezq::writerTable()) {
        // Writers without a make function or without a statement list are skipped.
        if (!w.make || !w.statements)
            continue;
        QTemporaryDir out;
        RecordingDialogs dialogs;
        tcezq::Session session(sample.root);
        session.connectCurrent(dialogs);
        tcezq::NoProgress progress;
        tcezq::GeneratedFiles files;
        tcezq::SubmissionFile file(files, out.path() + QLatin1Char('/'));
        tcezq::GenerationRun run(session, dialogs, progress, files, file);
        tcezq::RunChoices choices;
        choices.bimester = 6;
        choices.outputFolder = out.path() + QLatin1Char('/');
        choices.annexes = {w.code};
        choices.entityItem = QStringLiteral("0000 - CONSOLIDADO");
        // Created before run.run, so the run's statements are in it when read below.
        tcezq::StatementRecorder recorder;
        run.run(choices);
        // Exactly one file, that of the one annex chosen.
        ASSERT_EQ(files.count(), 1) << w.code.toStdString();

        QSet<QString> sent(recorder.statements().cbegin(), recorder.statements().cend());
        int listedSent = 0;
        // Each listed statement that was sent is taken out of sent. remove returns whether it was
        // there, so listedSent counts the listed statements the run used.
        for (const tcezq::NamedSql& listed : w.statements(run.context()))
            listedSent += sent.remove(listed.sql.text) ? 1 : 0;
        // The run did read through its writer's own statements.
        EXPECT_GT(listedSent, 0) << w.code.toStdString();
        unlisted[w.code] = sent;
        // everyRun starts as the first writer's leftovers and is narrowed by each following
        // writer, ending as the statements left over by every run.
        everyRun = first ? sent : everyRun.intersect(sent);
        first = false;
    }
    // At least one writer had a statement list.
    ASSERT_FALSE(first);
    for (const auto& [code, sent] : unlisted) {
        // A writer fails for anything it sent beyond its list and beyond the common statements. If
        // REC left {s, t} and DES left {s}, everyRun is {s} and REC is reported for t.
        for (const QString& sql : sent - everyRun)
            ADD_FAILURE() << code.toStdString() << " sends a statement its list does not name: " << sql.toStdString();
    }
}

} // namespace
