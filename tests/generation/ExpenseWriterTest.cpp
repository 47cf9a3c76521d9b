// The expense file DESBBAAS, written through the generation run on small accounting
// databases: whole lines of every record type, the scopes, the carried-over
// commitments and the error-log line of every check.
#include "QtPrinters.h"
#include "WriterTestLines.h"
#include "ReferenceRun.h"
#include "WriterTestRun.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tcezq;
using namespace tcezq::test;

namespace {

using writertest::blanks;
using writertest::pad;
using writertest::seq;

const QString Z = QStringLiteral("00000000000000"); // a zero money field

// Builds the header record: "0DESPESA   2014" is 15 characters, then the two-digit bimester, 19
// fixed characters, the four-character entity code and the name padded to 100. That puts 150
// characters before the sequence number, and LineWidthsOfEveryRecordType expects the whole line to
// be 160.
QString header(const QString& bim, const QString& code, const QString& name)
{
    return QStringLiteral("0DESPESA   2014") + bim + QStringLiteral("O09:07:4505/03/2014") + code + pad(name, 100)
           + QString(10, QLatin1Char(' ')) + seq(1);
}

// The trailer takes the sequence number of the last line, so it is always one more than the count
// of lines above it. For example, trailer(20) closes a file with 19 lines before it.
QString trailer(int n)
{
    return writertest::trailerWith(149, n);
}

// Record type 1 lists a program: the code padded to 10 and the name padded to 255, then 5 blanks.
// That is 271 characters before the sequence, 281 in all. Only a name of at most 255 characters
// fits its field.
QString program(const QString& code, const QString& name, int n)
{
    return QStringLiteral("1") + pad(code, 10) + pad(name, 255) + QString(5, QLatin1Char(' ')) + seq(n);
}

// Record type 2 lists an action under its program: the program code comes first and the action's
// own code second, both padded to 10. That makes the line ten characters wider than a program or
// unit line, 291 in all.
QString action(const QString& programCode, const QString& code, const QString& name, int n)
{
    return QStringLiteral("2") + pad(programCode, 10) + pad(code, 10) + pad(name, 255) + QString(5, QLatin1Char(' '))
           + seq(n);
}

// Record type 3 lists a unit. The code is the seven-character CODLO value, for example "0200101",
// padded to 10, so it has the same widths as a program line.
QString unit(const QString& code, const QString& name, int n)
{
    return QStringLiteral("3") + pad(code, 10) + pad(name, 255) + QString(5, QLatin1Char(' ')) + seq(n);
}

// amounts: the seven money fields, initial and updated appropriation, committed in the
// bimester and in the year, liquidated in the bimester and in the year, unprocessed
// carried-over commitments.
QString expense(const QString& nature, const QString& fonte, const QString& codlo, const QString& funcSub,
                const QString& prog, const QString& proj, const QStringList& amounts, int n)
{
    // A wrong number of amounts marks the calling test as failed, but the line is still built. The
    // comparison that follows then fails with a line of the wrong width.
    EXPECT_EQ(amounts.size(), 7);
    return QStringLiteral("4 ") + nature + QStringLiteral(" ") + pad(fonte, 3) + pad(codlo, 10) + pad(funcSub, 5)
           + pad(prog, 10) + pad(proj, 10) + amounts.join(QString()) + QString(45, QLatin1Char(' ')) + seq(n);
}

// The names the header and unit lines expect. The entity's name goes into the header, and each
// unit's name comes from its TABUNIDADE row.
const QString kPrefeitura = QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO");
const QString kCamara = QStringLiteral("CÂMARA MUNICIPAL DE VALE QUIETO");
const QString kFundo = QStringLiteral("FUNDO MUNICIPAL DE SAÚDE");
// The SQL for program 0002 builds the same text with RPAD, so this value and the stored name agree
// character for character.
const QString kLongProgram = QStringLiteral("SAÚDE PARA TODOS ") + QString(243, QLatin1Char('X')); // 260
// The file keeps the first 255 characters of it and logs the cut.
const QString kLongProgramWritten = kLongProgram.left(255);

// Entity 1 has budget lines 1 (with a year of movement), 2 (fund 10) and 4 (no
// nature), and the carried-over line 90; entity 2 has line 5 and the carried-over
// line 91. Carried-over commitments 500, 501, 503 and 504 share their previous-year
// classification (501 was liquidated in 2013, 503 only in 2014); 502 had the
// classification of line 1. Line 90's own program and action (0050) are not those
// of its commitments.
const QString kData = kWriterTestBodies + QStringLiteral(R"(
INSERT INTO TABPROGRAMA VALUES ('0001', 'ADMINISTRAÇÃO GERAL');
INSERT INTO TABPROGRAMA VALUES ('0002', 'SAÚDE PARA TODOS ' || RPAD('', 243, 'X'));
INSERT INTO TABPROGRAMA VALUES ('0003', 'PROCESSO LEGISLATIVO');
INSERT INTO TABPROGRAMA VALUES ('0009', 'INFRAESTRUTURA URBANA');
INSERT INTO TABPROGRAMA VALUES ('0050', 'RESTOS A PAGAR');
INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENÇÃO DA SECRETARIA');
INSERT INTO TABPROJATIV VALUES ('2002', 'ATENÇÃO BÁSICA');
INSERT INTO TABPROJATIV VALUES ('2003', 'MANUTENÇÃO DA CÂMARA');
INSERT INTO TABPROJATIV VALUES ('1009', 'CONSTRUÇÃO DA PRAÇA');
INSERT INTO TABPROJATIV VALUES ('0050', 'RESTOS A PAGAR');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('02', '001', '01', 'GABINETE DO PREFEITO');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('02', '002', '01', 'FUNDO MUNICIPAL DE SAÚDE');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('02', '009', '01', 'SECRETARIA DE OBRAS');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '001', '01', 'CÂMARA MUNICIPAL');
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (1, 1, NULL, 'N', NULL, '02', '001', '01', '0200101', '04', '122', '0001', '2001', '3.1.90.11', '90', '001', 12345678901.23);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (2, 1, 10, 'N', NULL, '02', '002', '01', '0200201', '10', '301', '0002', '2002', '3.3.90.39', '90', '002', 1000.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (4, 1, NULL, 'N', NULL, '02', '001', '01', '0200101', '04', '122', '0001', '2001', NULL, NULL, '001', 50.00);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (5, 2, NULL, 'N', NULL, '01', '001', '01', '0100101', '01', '031', '0003', '2003', '3.1.90.13', '90', '001', 0.01);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (90, 1, NULL, 'S', '32110101', '02', '001', '01', '0200101', '04', '122', '0050', '0050', NULL, NULL, '001', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, MODALIDADE, FONCODIGO, DOTAC) VALUES
  (91, 2, NULL, 'S', '32110102', '01', '001', '01', '0100101', '01', '031', '0050', '0050', NULL, NULL, '001', 0);
INSERT INTO DESALT (NUMLAN, FICHA, DTLAN, VALOR) VALUES (1, 1, '2014-02-10', 1000.00);
INSERT INTO DESALT (NUMLAN, FICHA, DTLAN, VALOR) VALUES (2, 1, '2014-05-10', 5.00);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 1, '2014-01-10', 1000.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, PKEMPA) VALUES (2, 1, 1, '2014-03-05', -200.50, 'AN', 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (3, 3, 1, '2014-05-02', 999.00, 'OR');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (500, 500, 90, '2013-11-10', 700.00, 'OR', '3.3.90.30', '04.122.0009.1009', '0200901', '003');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (501, 501, 90, '2013-11-11', 300.00, 'OR', '3.3.90.30', '04.122.0009.1009', '0200901', '003');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (502, 502, 90, '2013-10-01', 55.55, 'OR', '3.1.90.11', '04.122.0001.2001', '0200101', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (503, 503, 90, '2013-12-01', 10.00, 'OR', '3.3.90.30', '04.122.0009.1009', '0200901', '003');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (504, 504, 91, '2013-12-02', 1.00, 'OR', '3.3.90.30', '04.122.0009.1009', '0200901', '003');
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (1, 1, '2014-02-01', 400.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (1, 2, '2014-04-30', 100.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (501, 1, '2013-12-20', 300.00);
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (503, 1, '2014-01-15', 10.00);
)");

// Budget line 1 in the second bimester: 12345678901.23 appropriated, 1000.00 added in
// February; 1000.00 committed in January, -200.50 annulled in March; 400.00
// liquidated in February, 100.00 on 30 April. Commitment 502 (55.55) is carried over
// under the same classification.
const QStringList kLine1Amounts{QStringLiteral("01234567890123"), QStringLiteral("01234567990123"),
                                QStringLiteral("-0000000020050"), QStringLiteral("00000000079950"),
                                QStringLiteral("00000000010000"), QStringLiteral("00000000050000"),
                                QStringLiteral("00000000005555")};

// One scope of kData: the WriterScope passed to the run and every line the file must hold, from
// the header to the trailer.
struct ScopeCase {
    const char* name;
    WriterScope scope;
    QStringList lines;
};

// gtest calls this to print a parameter, so a failure names the case instead of dumping the
// struct.
void PrintTo(const ScopeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case builds its own WriterTestRun from kData, so no state passes between scopes.
class ExpenseWriterScopeTest : public ::testing::TestWithParam<ScopeCase> {};

QStringList consolidatedLines()
{
    return {
        header(QStringLiteral("02"), QStringLiteral("0101"), kPrefeitura),
        program(QStringLiteral("0001"), QStringLiteral("ADMINISTRAÇÃO GERAL"), 2),
        program(QStringLiteral("0002"), kLongProgramWritten, 3),
        program(QStringLiteral("0003"), QStringLiteral("PROCESSO LEGISLATIVO"), 4),
        program(QStringLiteral("0009"), QStringLiteral("INFRAESTRUTURA URBANA"), 5),
        program(QStringLiteral("0050"), QStringLiteral("RESTOS A PAGAR"), 6),
        action(QStringLiteral("0009"), QStringLiteral("1009"), QStringLiteral("CONSTRUÇÃO DA PRAÇA"), 7),
        action(QStringLiteral("0001"), QStringLiteral("2001"), QStringLiteral("MANUTENÇÃO DA SECRETARIA"), 8),
        action(QStringLiteral("0002"), QStringLiteral("2002"), QStringLiteral("ATENÇÃO BÁSICA"), 9),
        action(QStringLiteral("0003"), QStringLiteral("2003"), QStringLiteral("MANUTENÇÃO DA CÂMARA"), 10),
        unit(QStringLiteral("0100101"), QStringLiteral("CÂMARA MUNICIPAL"), 11),
        unit(QStringLiteral("0200101"), QStringLiteral("GABINETE DO PREFEITO"), 12),
        unit(QStringLiteral("0200201"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"), 13),
        unit(QStringLiteral("0200901"), QStringLiteral("SECRETARIA DE OBRAS"), 14),
        expense(QStringLiteral("000000"), QStringLiteral("001"), QStringLiteral("0200101"), QStringLiteral("04122"),
                QStringLiteral("0001"), QStringLiteral("2001"),
                {QStringLiteral("00000000005000"), QStringLiteral("00000000005000"), Z, Z, Z, Z, Z}, 15),
        expense(QStringLiteral("319011"), QStringLiteral("001"), QStringLiteral("0200101"), QStringLiteral("04122"),
                QStringLiteral("0001"), QStringLiteral("2001"), kLine1Amounts, 16),
        expense(QStringLiteral("319013"), QStringLiteral("001"), QStringLiteral("0100101"), QStringLiteral("01031"),
                QStringLiteral("0003"), QStringLiteral("2003"),
                {QStringLiteral("00000000000001"), QStringLiteral("00000000000001"), Z, Z, Z, Z, Z}, 17),
        // Found only among the carried-over commitments: 700.00 + 10.00 (liquidated in
        // the exercise year) + 1.00 of entity 2; 501 was liquidated in 2013.
        expense(QStringLiteral("339030"), QStringLiteral("003"), QStringLiteral("0200901"), QStringLiteral("04122"),
                QStringLiteral("0009"), QStringLiteral("1009"), {Z, Z, Z, Z, Z, Z, QStringLiteral("00000000071100")},
                18),
        expense(QStringLiteral("339039"), QStringLiteral("002"), QStringLiteral("0200201"), QStringLiteral("10301"),
                QStringLiteral("0002"), QStringLiteral("2002"),
                {QStringLiteral("00000000100000"), QStringLiteral("00000000100000"), Z, Z, Z, Z, Z}, 19),
        trailer(20),
    };
}

QStringList entity1Lines()
{
    return {
        header(QStringLiteral("02"), QStringLiteral("0101"), kPrefeitura),
        program(QStringLiteral("0001"), QStringLiteral("ADMINISTRAÇÃO GERAL"), 2),
        program(QStringLiteral("0002"), kLongProgramWritten, 3),
        program(QStringLiteral("0009"), QStringLiteral("INFRAESTRUTURA URBANA"), 4),
        program(QStringLiteral("0050"), QStringLiteral("RESTOS A PAGAR"), 5),
        action(QStringLiteral("0009"), QStringLiteral("1009"), QStringLiteral("CONSTRUÇÃO DA PRAÇA"), 6),
        action(QStringLiteral("0001"), QStringLiteral("2001"), QStringLiteral("MANUTENÇÃO DA SECRETARIA"), 7),
        action(QStringLiteral("0002"), QStringLiteral("2002"), QStringLiteral("ATENÇÃO BÁSICA"), 8),
        unit(QStringLiteral("0200101"), QStringLiteral("GABINETE DO PREFEITO"), 9),
        unit(QStringLiteral("0200201"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"), 10),
        unit(QStringLiteral("0200901"), QStringLiteral("SECRETARIA DE OBRAS"), 11),
        expense(QStringLiteral("000000"), QStringLiteral("001"), QStringLiteral("0200101"), QStringLiteral("04122"),
                QStringLiteral("0001"), QStringLiteral("2001"),
                {QStringLiteral("00000000005000"), QStringLiteral("00000000005000"), Z, Z, Z, Z, Z}, 12),
        expense(QStringLiteral("319011"), QStringLiteral("001"), QStringLiteral("0200101"), QStringLiteral("04122"),
                QStringLiteral("0001"), QStringLiteral("2001"), kLine1Amounts, 13),
        expense(QStringLiteral("339030"), QStringLiteral("003"), QStringLiteral("0200901"), QStringLiteral("04122"),
                QStringLiteral("0009"), QStringLiteral("1009"), {Z, Z, Z, Z, Z, Z, QStringLiteral("00000000071000")},
                14),
        expense(QStringLiteral("339039"), QStringLiteral("002"), QStringLiteral("0200201"), QStringLiteral("10301"),
                QStringLiteral("0002"), QStringLiteral("2002"),
                {QStringLiteral("00000000100000"), QStringLiteral("00000000100000"), Z, Z, Z, Z, Z}, 15),
        trailer(16),
    };
}

// Entity 2 gets its own header code 0202 and name. Program 0009, action 1009 and unit 0200901
// appear only through commitment 504, whose 1.00 is written "00000000000100". No line here starts
// with "10002 ", so this is the case the test expects to succeed without a log.
QStringList entity2Lines()
{
    return {
        header(QStringLiteral("02"), QStringLiteral("0202"), kCamara),
        program(QStringLiteral("0003"), QStringLiteral("PROCESSO LEGISLATIVO"), 2),
        program(QStringLiteral("0009"), QStringLiteral("INFRAESTRUTURA URBANA"), 3),
        program(QStringLiteral("0050"), QStringLiteral("RESTOS A PAGAR"), 4),
        action(QStringLiteral("0009"), QStringLiteral("1009"), QStringLiteral("CONSTRUÇÃO DA PRAÇA"), 5),
        action(QStringLiteral("0003"), QStringLiteral("2003"), QStringLiteral("MANUTENÇÃO DA CÂMARA"), 6),
        unit(QStringLiteral("0100101"), QStringLiteral("CÂMARA MUNICIPAL"), 7),
        unit(QStringLiteral("0200901"), QStringLiteral("SECRETARIA DE OBRAS"), 8),
        expense(QStringLiteral("319013"), QStringLiteral("001"), QStringLiteral("0100101"), QStringLiteral("01031"),
                QStringLiteral("0003"), QStringLiteral("2003"),
                {QStringLiteral("00000000000001"), QStringLiteral("00000000000001"), Z, Z, Z, Z, Z}, 9),
        expense(QStringLiteral("339030"), QStringLiteral("003"), QStringLiteral("0200901"), QStringLiteral("04122"),
                QStringLiteral("0009"), QStringLiteral("1009"), {Z, Z, Z, Z, Z, Z, QStringLiteral("00000000000100")},
                10),
        trailer(11),
    };
}

QStringList fundLines()
{
    return {
        header(QStringLiteral("02"), QStringLiteral("0303"), kFundo),
        program(QStringLiteral("0002"), kLongProgramWritten, 2),
        action(QStringLiteral("0002"), QStringLiteral("2002"), QStringLiteral("ATENÇÃO BÁSICA"), 3),
        unit(QStringLiteral("0200201"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"), 4),
        expense(QStringLiteral("339039"), QStringLiteral("002"), QStringLiteral("0200201"), QStringLiteral("10301"),
                QStringLiteral("0002"), QStringLiteral("2002"),
                {QStringLiteral("00000000100000"), QStringLiteral("00000000100000"), Z, Z, Z, Z, Z}, 5),
        trailer(6),
    };
}

// Checks every line of the scope's file, then decides from the expected lines whether the cut of
// the long program name must be logged.
TEST_P(ExpenseWriterScopeTest, WritesTheWholeFileOfTheScope)
{
    const ScopeCase& c = GetParam();
    WriterTestRun t(kData);
    // Runs the expense writer for bimester 2 on the scope of the case.
    const WriterOutput out = t.run(QStringLiteral("DES"), QStringLiteral("DES0214S"), c.scope, 2);

    EXPECT_TRUE(out.crLfOnly);
    // ASSERT stops the test when the count differs, so the loop below never indexes past the end
    // of out.lines. The message prints the whole output, so the mismatch can be read.
    ASSERT_EQ(out.lines.size(), c.lines.size()) << out.lines.join(QLatin1Char('\n')).toStdString();
    // The 1-based line number in each message equals the line's sequence number, since the header
    // is sequence 1.
    for (int i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(out.lines[i], c.lines[i]) << "line " << i + 1;
    // Program 0002, where the scope lists it, has a name longer than its field.
    const auto longProgram = std::find_if(c.lines.begin(), c.lines.end(),
                                          [](const QString& l) { return l.startsWith(QStringLiteral("10002 ")); });
    // A program line for 0002 starts with "1" followed by "0002" padded with blanks, so the prefix
    // "10002 " finds it. A scope without it must run cleanly and write no log file.
    if (longProgram == c.lines.end()) {
        EXPECT_EQ(out.result.outcome, RunOutcome::Success) << out.result.error.toStdString();
        EXPECT_FALSE(out.logExists);
        return;
    }
    // The cut name is logged as an error, but the file is still written in full. That is why the
    // lines above are compared before the outcome.
    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors) << out.result.error.toStdString();
    // The sequence in the log is the position of the program 0002 line plus one. For example, it
    // is 3 in the consolidated file, where that line is at index 2.
    EXPECT_EQ(out.log, QStringList{QStringLiteral("Registro:1 Sequência:%1 Erro:4 Descrição do Erro: Informação do "
                                                  "Registro Inválida(Campo:NOME DO PROGRAMA COM MAIS DE 255 CARACTERES)")
                                       .arg(longProgram - c.lines.begin() + 1)});
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, ExpenseWriterScopeTest,
    ::testing::Values(ScopeCase{"ConsolidatedWithoutConditions", {}, consolidatedLines()},
                      ScopeCase{"Entity1", entityScope(QStringLiteral("0001 - PREFEITURA")), entity1Lines()},
                      ScopeCase{"Entity2", entityScope(QStringLiteral("0002 - CAMARA")), entity2Lines()},
                      ScopeCase{"Fund10", fundScope(QStringLiteral("10")), fundLines()}),
    [](const ::testing::TestParamInfo<ScopeCase>& info) { return std::string(info.param.name); });

// These widths are measured on the helper-built lines of consolidatedLines, not on the writer's
// output. WritesTheWholeFileOfTheScope ties the two together line by line.
TEST(ExpenseWriterTest, LineWidthsOfEveryRecordType)
{
    const QStringList lines = consolidatedLines();
    EXPECT_EQ(lines[0].size(), 160);   // header
    EXPECT_EQ(lines[1].size(), 281);   // program
    EXPECT_EQ(lines[2].size(), 281);   // a program name of 260 characters is cut to its field
    // Index 6 is the first action line (0009/1009). It is 291 characters because of its two
    // ten-character codes.
    EXPECT_EQ(lines[6].size(), 291);   // action
    EXPECT_EQ(lines[10].size(), 281);   // unit
    EXPECT_EQ(lines[14].size(), 200);  // expense
    EXPECT_EQ(lines[19].size(), 160);  // trailer
}

// Without budget lines, the sequence goes straight from the header (1) to the trailer (2).
TEST(ExpenseWriterTest, NoBudgetLinesGivesHeaderAndTrailerOnly)
{
    WriterTestRun t(kWriterTestBodies);
    // The two-argument run gives bimester "01" in the header.
    const WriterOutput out = t.run(QStringLiteral("DES"), QStringLiteral("DES0114S"));
    EXPECT_EQ(out.result.outcome, RunOutcome::Success);
    EXPECT_EQ(out.lines, QStringList({header(QStringLiteral("01"), QStringLiteral("0101"), kPrefeitura), trailer(2)}));
}

// The checks: one budget line with one field left blank (NULL, empty or blanks). The
// line is written all the same, and its sequence number is in the log line.
struct CheckCase {
    const char* name;
    const char* column;
    const char* value;
    const char* logLine;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExpenseWriterCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ExpenseWriterCheckTest, LogsTheBlankField)
{
    const CheckCase& c = GetParam();
    // The fourteen values must stay in the order of the columns below. They are split on ", ", so
    // none of them may contain that separator. The replacement value is put in after the split, so
    // it may contain anything.
    QString values = QStringLiteral("1, 1, 'N', '02', '001', '01', '0200101', '04', '122', '0001', '2001', "
                                    "'3.1.90.11', '001', 10.00");
    const QStringList columns{QStringLiteral("FICHA"),     QStringLiteral("EMPRESA"),  QStringLiteral("EXTRA"),
                              QStringLiteral("PODER"),     QStringLiteral("ORGAO"),    QStringLiteral("UNIDADE"),
                              QStringLiteral("CODLO"),     QStringLiteral("FUNCAO"),   QStringLiteral("SUBFUNCAO"),
                              QStringLiteral("PROGRAMA"),  QStringLiteral("PROJATIV"), QStringLiteral("CATEC"),
                              QStringLiteral("FONCODIGO"), QStringLiteral("DOTAC")};
    QStringList list = values.split(QStringLiteral(", "));
    // c.column must be one of the fourteen names, because indexOf gives -1 for any other.
    list[columns.indexOf(QLatin1String(c.column))] = QString::fromUtf8(c.value);
    WriterTestRun t(kWriterTestBodies + QStringLiteral("INSERT INTO DESDIS (") + columns.join(QStringLiteral(", "))
                    + QStringLiteral(") VALUES (") + list.join(QStringLiteral(", ")) + QStringLiteral(");"));

    const WriterOutput out = t.run(QStringLiteral("DES"), QStringLiteral("DES0114S"));

    // Without TABPROGRAMA, TABPROJATIV or TABUNIDADE rows, no program, action or unit line is
    // listed, so the file is the header, the expense line and the trailer.
    ASSERT_EQ(out.lines.size(), 3);
    EXPECT_TRUE(out.lines[1].startsWith(QStringLiteral("4 ")));
    // The blank field never stops the line from being written. Its sequence 2 is the one every
    // expected log line names.
    EXPECT_TRUE(out.lines[1].endsWith(seq(2)));
    if (*c.logLine) {
        EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
        EXPECT_EQ(out.log, QStringList{QString::fromUtf8(c.logLine)});
    } else {
        EXPECT_EQ(out.result.outcome, RunOutcome::Success);
        EXPECT_FALSE(out.logExists);
    }
}

// NothingBlank puts back the same FICHA value 1, which leaves the row complete.
// NatureOfDotsAndBlanks shows that a nature of only dots and blanks counts as empty, just as ''
// does.
INSTANTIATE_TEST_SUITE_P(
    Checks, ExpenseWriterCheckTest,
    ::testing::Values(
        CheckCase{"NothingBlank", "FICHA", "1", ""},
        CheckCase{"EmptyNature", "CATEC", "''",
                  "Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio(Campo:CODIGO DA DESPESA)"},
        CheckCase{"NatureOfDotsAndBlanks", "CATEC", "'. . .'",
                  "Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio(Campo:CODIGO DA DESPESA)"},
        CheckCase{"NullSource", "FONCODIGO", "NULL",
                  "Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - FONTE DE "
                  "RECURSO NÃO INFORMADA)"},
        CheckCase{"BlankProgram", "PROGRAMA", "'   '",
                  "Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - PROGRAMA NÃO "
                  "INFORMADO)"},
        CheckCase{"NullAction", "PROJATIV", "NULL",
                  "Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - "
                  "PROJETO/ATIVIDADE NÃO INFORMADO)"},
        CheckCase{"NullFunction", "FUNCAO", "NULL",
                  "Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - FUNCÃO NÃO "
                  "INFORMADO)"},
        CheckCase{"EmptySubFunction", "SUBFUNCAO", "''",
                  "Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio(Campo:EMPENHO/FICHA - SUBFUNCAO NÃO "
                  "INFORMADO)"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// One line with six blank fields must write one log line per field, all with the same sequence
// number. They follow the fixed order nature, source, program, action, function, sub-function, not
// the order of the fields in the record.
TEST(ExpenseWriterTest, LogsEveryBlankFieldOfALineInCheckOrderWithItsSequence)
{
    // Line 2 has nothing but its unit; line 1 is complete, so the listing has a
    // program, an action and a unit line and the blank line is number 5.
    WriterTestRun t(kWriterTestBodies + QStringLiteral(R"(
INSERT INTO TABPROGRAMA VALUES ('0001', 'ADMINISTRAÇÃO GERAL');
INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENÇÃO DA SECRETARIA');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('02', '001', '01', 'GABINETE DO PREFEITO');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, FONCODIGO, DOTAC) VALUES
  (1, 1, 'N', '02', '001', '01', '0200101', '04', '122', '0001', '2001', '3.1.90.11', '001', 10.00);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, FONCODIGO, DOTAC) VALUES
  (2, 1, 'N', '02', '001', '01', '0200101', NULL, '', ' ', NULL, '', NULL, 7.00);
)"));
    const WriterOutput out = t.run(QStringLiteral("DES"), QStringLiteral("DES0114S"));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    // Seven amount fields of 14 zeros, 98 characters with no sign, for the line whose source
    // matches no budget line.
    const QString blank14 = QString(14 * 7, QLatin1Char('0'));
    EXPECT_EQ(out.lines,
              QStringList({header(QStringLiteral("01"), QStringLiteral("0101"), kPrefeitura),
                           program(QStringLiteral("0001"), QStringLiteral("ADMINISTRAÇÃO GERAL"), 2),
                           action(QStringLiteral("0001"), QStringLiteral("2001"),
                                  QStringLiteral("MANUTENÇÃO DA SECRETARIA"), 3),
                           unit(QStringLiteral("0200101"), QStringLiteral("GABINETE DO PREFEITO"), 4),
                           // Empty nature (its six places kept), blank source, the unit,
                           // blank function and sub-function, program and action; the
                           // source matches no budget line, so the amounts are zero.
                           QStringLiteral("4 ") + QString(6, QLatin1Char(' ')) + QStringLiteral(" ")
                               + QString(3, QLatin1Char(' ')) + QStringLiteral("0200101   ")
                               + QString(5, QLatin1Char(' ')) + QString(10, QLatin1Char(' '))
                               + QString(10, QLatin1Char(' ')) + blank14 + QString(45, QLatin1Char(' ')) + seq(5),
                           expense(QStringLiteral("319011"), QStringLiteral("001"), QStringLiteral("0200101"),
                                   QStringLiteral("04122"), QStringLiteral("0001"), QStringLiteral("2001"),
                                   {QStringLiteral("00000000001000"), QStringLiteral("00000000001000"), Z, Z, Z, Z, Z},
                                   6),
                           trailer(7)}));
    // Sequence 5 is the blank line's place after the header, program, action and unit lines.
    const QString prefix = QStringLiteral("Registro:1 Sequência:5 Erro:1 Descrição do Erro: Campo Vazio(Campo:");
    EXPECT_EQ(out.log, QStringList({prefix + QStringLiteral("CODIGO DA DESPESA)"),
                                    prefix + QStringLiteral("EMPENHO/FICHA - FONTE DE RECURSO NÃO INFORMADA)"),
                                    prefix + QStringLiteral("EMPENHO/FICHA - PROGRAMA NÃO INFORMADO)"),
                                    prefix + QStringLiteral("EMPENHO/FICHA - PROJETO/ATIVIDADE NÃO INFORMADO)"),
                                    prefix + QStringLiteral("EMPENHO/FICHA - FUNCÃO NÃO INFORMADO)"),
                                    prefix + QStringLiteral("EMPENHO/FICHA - SUBFUNCAO NÃO INFORMADO)")}));
}

// Mended faults, each on a fixture of its own.

TEST(ExpenseWriterTest, BudgetLineWithoutNatureKeepsItsAmountsUnderNature000000)
{
    // Listed as 0.0.00.00; the amounts are those of the line, not zero.
    WriterTestRun t(kWriterTestBodies + QStringLiteral(R"(
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, FONCODIGO, DOTAC) VALUES
  (1, 1, 'N', '0200101', '04', '122', '0001', '2001', NULL, '001', 250.00);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 1, '2014-02-28', 99.99, 'OR');
INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (1, 1, '2014-02-28', 12.34);
)"));
    const WriterOutput out = t.run(QStringLiteral("DES"), QStringLiteral("DES0114S"));

    // A NULL CATEC is expected to be listed under 000000 without a log line, while the '' and '. .
    // .' natures of the checks are logged.
    EXPECT_EQ(out.result.outcome, RunOutcome::Success);
    ASSERT_EQ(out.lines.size(), 3);
    // The 99.99 commitment and the 12.34 liquidation both fall on the last day of February. That
    // day counts in bimester 1, so each amount appears in both its bimester field and its year
    // field.
    EXPECT_EQ(out.lines[1],
              expense(QStringLiteral("000000"), QStringLiteral("001"), QStringLiteral("0200101"),
                      QStringLiteral("04122"), QStringLiteral("0001"), QStringLiteral("2001"),
                      {QStringLiteral("00000000025000"), QStringLiteral("00000000025000"),
                       QStringLiteral("00000000009999"), QStringLiteral("00000000009999"),
                       QStringLiteral("00000000001234"), QStringLiteral("00000000001234"), Z},
                      2));
}

TEST(ExpenseWriterTest, CarriedOverCommitmentListsItsProgramAndItsBudgetLinesProgram)
{
    // The expense line shows program 0009 of the commitment's previous-year
    // functional code; it is listed beside 0050 of its budget line.
    WriterTestRun t(kWriterTestBodies + QStringLiteral(R"(
INSERT INTO TABPROGRAMA VALUES ('0009', 'INFRAESTRUTURA URBANA');
INSERT INTO TABPROGRAMA VALUES ('0050', 'RESTOS A PAGAR');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, FONCODIGO) VALUES
  (90, 1, 'S', '32110101', '0200101', '04', '122', '0050', '0050', '001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CATEC_ANT, CFPRO_ANT, CODLO_ANT, FRC) VALUES
  (500, 500, 90, '2013-11-10', -0.01, 'OR', '3.3.90.30', '15.451.0009.1009', '0200901', NULL);
)"));
    // No TABPROJATIV or TABUNIDADE rows exist, so only the two program lines come before the
    // expense line.
    const WriterOutput out = t.run(QStringLiteral("DES"), QStringLiteral("DES0114S"));

    EXPECT_EQ(out.result.outcome, RunOutcome::Success);
    // The negative commitment of 0.01 is written "-0000000000001" in the carried-over field.
    EXPECT_EQ(out.lines,
              QStringList({header(QStringLiteral("01"), QStringLiteral("0101"), kPrefeitura),
                           program(QStringLiteral("0009"), QStringLiteral("INFRAESTRUTURA URBANA"), 2),
                           program(QStringLiteral("0050"), QStringLiteral("RESTOS A PAGAR"), 3),
                           // The source comes from the budget line when the commitment has none.
                           expense(QStringLiteral("339030"), QStringLiteral("001"), QStringLiteral("0200901"),
                                   QStringLiteral("15451"), QStringLiteral("0009"), QStringLiteral("1009"),
                                   {Z, Z, Z, Z, Z, Z, QStringLiteral("-0000000000001")}, 4),
                           trailer(5)}));
}

} // namespace

// Every scope and bimester of this data, as the per-line queries write it.
TEST(ExpenseWriterTest, AgreesWithThePerLineQueries)
{
    // kData is shared with the scope tests, so a change to it changes both what they expect and
    // what is compared here.
    expectSameAsReference(kData, {QStringLiteral("DES")});
}
