// The expense-by-function file DPFBBAAS, written through the generation run on small
// accounting databases: whole lines, the scopes, ordinary and intra-budgetary lines,
// carried-over commitments.
#include "QtPrinters.h"
#include "WriterTestLines.h"
#include "ReferenceRun.h"
#include "WriterTestRun.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

using writertest::blanks;
using writertest::pad;
using writertest::seq;

const QString Z = QStringLiteral("00000000000000"); // a zero money field

QString header(const QString& bim, const QString& code, const QString& name)
{
    return QStringLiteral("0DESPFUNC  2014") + bim + QStringLiteral("O09:07:4505/03/2014") + code
           + name.leftJustified(100, QLatin1Char(' ')) + QString(10, QLatin1Char(' ')) + seq(1);
}

QString trailer(int n)
{
    return writertest::trailerWith(149, n);
}

// amounts: initial and updated appropriation, committed in the bimester and in the
// year, liquidated in the bimester and in the year, unprocessed carried-over
// commitments. tipo "1" ordinary, "2" intra-budgetary.
QString function(const QString& funcao, const QString& subfuncao, const QStringList& amounts, const QString& tipo,
                 int n)
{
    EXPECT_EQ(amounts.size(), 7);
    return QStringLiteral("1 ") + funcao + subfuncao + QStringLiteral(" ") + amounts.join(QString()) + tipo
           + QString(43, QLatin1Char(' ')) + seq(n);
}

QStringList appropriation(const QString& field)
{
    return {field, field, Z, Z, Z, Z, Z};
}

QStringList carried(const QString& field)
{
    return {Z, Z, Z, Z, Z, Z, field};
}

const QString kPrefeitura = QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO");

const QString kDesdis = QStringLiteral(
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE, DOTAC) VALUES ");
const QString kDespes = QStringLiteral(
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT) VALUES ");

// Entity 1: function 04.122 with an ordinary line (1, with a year of movement) and a
// modality-91 line (2), a line without function (3), a fund-10 line (5) and the
// carried-over line 90. Entity 2: a line without modality (4) and the carried-over
// line 91. The carried-over commitments had function 15.451 (ordinary 500 and 503,
// intra-budgetary 501, 504 of entity 2) or 04.122 (502); 503 was liquidated in 2013.
const QString kData = kWriterTestBodies + kDesdis
                      + QStringLiteral("(1, 1, NULL, 'N', NULL, '04', '122', '3.1.90.11', '90', 12345678901.23);")
                      + kDesdis + QStringLiteral("(2, 1, NULL, 'N', NULL, '04', '122', '3.1.91.13', '91', 200.00);")
                      + kDesdis + QStringLiteral("(3, 1, NULL, 'N', NULL, NULL, NULL, '3.3.90.39', '90', 30.00);")
                      + kDesdis + QStringLiteral("(4, 2, NULL, 'N', NULL, '01', '031', NULL, NULL, 5.00);") + kDesdis
                      + QStringLiteral("(5, 1, 10, 'N', NULL, '10', '301', '3.3.90.39', '90', 1000.00);") + kDesdis
                      + QStringLiteral("(90, 1, NULL, 'S', '32110101', NULL, NULL, NULL, NULL, 0);") + kDesdis
                      + QStringLiteral("(91, 2, NULL, 'S', '32110102', NULL, NULL, NULL, NULL, 0);")
                      + QStringLiteral(R"(
INSERT INTO DESALT (NUMLAN, FICHA, DTLAN, VALOR) VALUES (1, 1, '2014-02-10', 1000.00);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 1, '2014-01-10', 1000.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, PKEMPA) VALUES (2, 1, 1, '2014-03-05', -200.50, 'AN', 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (3, 3, 2, '2014-04-01', 50.00, 'OR');
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (1, 1, '2014-02-01', 400.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (1, 2, '2014-04-30', 100.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (503, 1, '2013-12-20', 300.00);
)") + kDespes + QStringLiteral("(500, 500, 90, '2013-11-10', 700.00, 'OR', '3.3.90.30', '15.451.0009.1009');")
                      + kDespes
                      + QStringLiteral("(501, 501, 90, '2013-11-11', 80.00, 'OR', '3.3.91.39', '15.451.0009.1009');")
                      + kDespes
                      + QStringLiteral("(502, 502, 90, '2013-10-01', 55.55, 'OR', '3.3.90.30', '04.122.0001.2001');")
                      + kDespes
                      + QStringLiteral("(503, 503, 90, '2013-12-01', 300.00, 'OR', '3.3.90.30', '15.451.0009.1009');")
                      + kDespes
                      + QStringLiteral("(504, 504, 91, '2013-12-02', 1.00, 'OR', '3.3.90.30', '15.451.0009.1009');");

// Function 04.122, ordinary, in the second bimester: 12345678901.23 appropriated,
// 1000.00 added; 1000.00 committed in January, -200.50 annulled in March; 400.00
// liquidated in February, 100.00 on 30 April; commitment 502 (55.55) carried over.
const QStringList kOrdinary04122{QStringLiteral("01234567890123"), QStringLiteral("01234567990123"),
                                 QStringLiteral("-0000000020050"), QStringLiteral("00000000079950"),
                                 QStringLiteral("00000000010000"), QStringLiteral("00000000050000"),
                                 QStringLiteral("00000000005555")};
const QStringList kIntra04122{QStringLiteral("00000000020000"), QStringLiteral("00000000020000"),
                              QStringLiteral("00000000005000"), QStringLiteral("00000000005000"), Z, Z, Z};

struct Case {
    const char* name;
    QString data;
    WriterScope scope;
    int bimester;
    QStringList lines;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class ExpenseByFunctionWriterTest : public ::testing::TestWithParam<Case> {};

TEST_P(ExpenseByFunctionWriterTest, WritesTheWholeFile)
{
    const Case& c = GetParam();
    WriterTestRun t(c.data);
    const WriterOutput out = t.run(QStringLiteral("DPF"), QStringLiteral("DPF0") + QString::number(c.bimester) + QStringLiteral("14S"), c.scope,
                                   c.bimester);

    EXPECT_EQ(out.result.outcome, RunOutcome::Success) << out.result.error.toStdString();
    EXPECT_TRUE(out.crLfOnly);
    ASSERT_EQ(out.lines.size(), c.lines.size()) << out.lines.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(out.lines[i], c.lines[i]) << "line " << i + 1;
        EXPECT_EQ(out.lines[i].size(), 160) << "line " << i + 1;
    }
    EXPECT_FALSE(out.logExists);
}

const QString kHeader2 = header(QStringLiteral("02"), QStringLiteral("0101"), kPrefeitura);
const QString kHeader1 = header(QStringLiteral("01"), QStringLiteral("0101"), kPrefeitura);

INSTANTIATE_TEST_SUITE_P(
    Scopes, ExpenseByFunctionWriterTest,
    ::testing::Values(
        Case{"ConsolidatedWithoutConditions",
             kData,
             {},
             2,
             {kHeader2,
              // A budget line without function or sub-function.
              function(QStringLiteral("00"), QStringLiteral("000"), appropriation(QStringLiteral("00000000003000")),
                       QStringLiteral("1"), 2),
              // A budget line without modality is ordinary expense.
              function(QStringLiteral("01"), QStringLiteral("031"), appropriation(QStringLiteral("00000000000500")),
                       QStringLiteral("1"), 3),
              function(QStringLiteral("04"), QStringLiteral("122"), kOrdinary04122, QStringLiteral("1"), 4),
              function(QStringLiteral("04"), QStringLiteral("122"), kIntra04122, QStringLiteral("2"), 5),
              function(QStringLiteral("10"), QStringLiteral("301"), appropriation(QStringLiteral("00000000100000")),
                       QStringLiteral("1"), 6),
              // Only carried-over: 700.00 + 1.00 of entity 2 (503 was liquidated in
              // 2013), and the intra-budgetary 80.00.
              function(QStringLiteral("15"), QStringLiteral("451"), carried(QStringLiteral("00000000070100")),
                       QStringLiteral("1"), 7),
              function(QStringLiteral("15"), QStringLiteral("451"), carried(QStringLiteral("00000000008000")),
                       QStringLiteral("2"), 8),
              trailer(9)}},
        Case{"Entity1",
             kData,
             entityScope(QStringLiteral("0001 - PREFEITURA")),
             2,
             {kHeader2,
              function(QStringLiteral("00"), QStringLiteral("000"), appropriation(QStringLiteral("00000000003000")),
                       QStringLiteral("1"), 2),
              function(QStringLiteral("04"), QStringLiteral("122"), kOrdinary04122, QStringLiteral("1"), 3),
              function(QStringLiteral("04"), QStringLiteral("122"), kIntra04122, QStringLiteral("2"), 4),
              function(QStringLiteral("10"), QStringLiteral("301"), appropriation(QStringLiteral("00000000100000")),
                       QStringLiteral("1"), 5),
              function(QStringLiteral("15"), QStringLiteral("451"), carried(QStringLiteral("00000000070000")),
                       QStringLiteral("1"), 6),
              function(QStringLiteral("15"), QStringLiteral("451"), carried(QStringLiteral("00000000008000")),
                       QStringLiteral("2"), 7),
              trailer(8)}},
        Case{"Entity2",
             kData,
             entityScope(QStringLiteral("0002 - CAMARA")),
             2,
             {header(QStringLiteral("02"), QStringLiteral("0202"), QStringLiteral("CÂMARA MUNICIPAL DE VALE QUIETO")),
              function(QStringLiteral("01"), QStringLiteral("031"), appropriation(QStringLiteral("00000000000500")),
                       QStringLiteral("1"), 2),
              function(QStringLiteral("15"), QStringLiteral("451"), carried(QStringLiteral("00000000000100")),
                       QStringLiteral("1"), 3),
              trailer(4)}},
        Case{"Fund10",
             kData,
             fundScope(QStringLiteral("10")),
             2,
             {header(QStringLiteral("02"), QStringLiteral("0303"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE")),
              function(QStringLiteral("10"), QStringLiteral("301"), appropriation(QStringLiteral("00000000100000")),
                       QStringLiteral("1"), 2),
              trailer(3)}},
        Case{"NoBudgetLinesGivesHeaderAndTrailerOnly", kWriterTestBodies, {}, 1, {kHeader1, trailer(2)}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Mended faults, each on a fixture of its own: every listed line carries the amounts
// of the budget lines and commitments the list put under it.
INSTANTIATE_TEST_SUITE_P(
    Mends, ExpenseByFunctionWriterTest,
    ::testing::Values(
        // Listed as 00.000: its amounts are matched the same way, not lost.
        Case{"BudgetLineWithoutFunctionKeepsItsAmounts",
             kWriterTestBodies + kDesdis
                 + QStringLiteral("(1, 1, NULL, 'N', NULL, NULL, NULL, '3.1.90.11', '90', 123.45);"),
             {},
             1,
             {kHeader1,
              function(QStringLiteral("00"), QStringLiteral("000"), appropriation(QStringLiteral("00000000012345")),
                       QStringLiteral("1"), 2),
              trailer(3)}},
        // Listed as ordinary expense: its amounts are counted there.
        Case{"BudgetLineWithoutModalityCountsAsOrdinary",
             kWriterTestBodies + kDesdis
                 + QStringLiteral("(1, 1, NULL, 'N', NULL, '08', '244', NULL, NULL, -7.00);"),
             {},
             1,
             {kHeader1,
              function(QStringLiteral("08"), QStringLiteral("244"), appropriation(QStringLiteral("-0000000000700")),
                       QStringLiteral("1"), 2),
              trailer(3)}},
        // A carried-over commitment counts under the modality of its previous-year
        // nature, whatever the modality of the budget line that carries it.
        Case{"CarriedOverCommitmentCountsUnderItsPreviousYearModality",
             kWriterTestBodies + kDesdis
                 + QStringLiteral("(90, 1, NULL, 'S', '32110101', '04', '122', '3.3.90.30', '90', 0);") + kDespes
                 + QStringLiteral("(500, 500, 90, '2013-11-10', 80.00, 'OR', '3.3.91.39', '15.451.0009.1009');")
                 + kDespes + QStringLiteral("(501, 501, 90, '2013-11-10', 7.00, 'OR', '3.3.90.30', '15.451.0009.1009');"),
             {},
             1,
             {kHeader1,
              function(QStringLiteral("15"), QStringLiteral("451"), carried(QStringLiteral("00000000000700")),
                       QStringLiteral("1"), 2),
              function(QStringLiteral("15"), QStringLiteral("451"), carried(QStringLiteral("00000000008000")),
                       QStringLiteral("2"), 3),
              trailer(4)}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

// Every scope and bimester of this data, as the per-line queries write it.
TEST(ExpenseByFunctionWriterReference, AgreesWithThePerLineQueries)
{
    expectSameAsReference(kData, {QStringLiteral("DPF")});
}
