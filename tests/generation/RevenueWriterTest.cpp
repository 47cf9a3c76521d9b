// The revenue file on small accounting databases: whole lines of every record type
// and the log lines of every check, in both forms of deduction revenue.
#include "QtPrinters.h"
#include "WriterTestLines.h"
#include "WriterTestRun.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

using writertest::blanks;
using writertest::pad;
using writertest::seq;

// Builds the expected header record: type 0, the word RECEITA padded with three blanks, year 2014,
// a two-digit bimester (default "01"), a literal "O", the fixed time 09:07:45 and date 05/03/2014
// of the test run, the four-character body code, then the name padded to 100.
QString header(const QString& codorgao, const QString& name, const QString& bim = QStringLiteral("01"))
{
    // Widths before the sequence: 15 + 2 + 19 + 4 + 100 + 10 = 150, the same as a revenue record.
    // leftJustified pads but does not cut, so a name longer than 100 would lengthen the line.
    return QStringLiteral("0RECEITA   2014") + bim + QStringLiteral("O09:07:4505/03/2014") + codorgao
        + name.leftJustified(100, QLatin1Char(' ')) + blanks(10) + seq(1);
}

QString sourceLine(const QString& code, const QString& description, int n)
{
    return QStringLiteral("1") + code.leftJustified(3, QLatin1Char(' '))
        + description.leftJustified(255, QLatin1Char(' ')) + blanks(11) + seq(n);
}

QString revenueLine(const QString& code, const char* inicial, const char* atual, const char* bim,
                    const char* exerc, const QString& fonte, int n)
{
    return QStringLiteral("2 ") + code.leftJustified(9, QLatin1Char(' ')) + QLatin1String(inicial)
        + QLatin1String(atual) + QLatin1String(bim) + QLatin1String(exerc) + fonte.leftJustified(3, QLatin1Char(' '))
        + blanks(80) + seq(n);
}

// n is the trailer's own sequence, one past the last record; for example, trailer(11) follows ten
// records.
QString trailer(int n)
{
    return writertest::trailerWith(149, n);
}

// Ordinary revenue of entity 1 (and one line of the câmara), budget lines with a
// heading code, a code the court does not know, a line without court code and one
// without resource source.
const QString kRevenue = QStringLiteral(
    "INSERT INTO FONCODIGO VALUES ('001', 'RECURSOS ORDINÁRIOS');"
    "INSERT INTO FONCODIGO VALUES ('102', 'IMPOSTOS - EDUCAÇÃO');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1113.05.00', 'ISSQN', '11130500');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1100.00.00', 'RECEITA TRIBUTÁRIA', '11000000');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1722.01.99', 'OUTRA COTA', '17220199');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1325.00.00', 'REMUNERAÇÃO DE DEPÓSITOS', NULL);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (1, '1112.02.00', 1, 'N', '001', 100000);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (2, '1113.05.00', 1, 'N', '001', 50000);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (3, '1100.00.00', 1, 'N', '102', 10);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (4, '1722.01.99', 1, 'N', '102', 20);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (5, '1325.00.00', 1, 'N', '001', 0);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (6, '1112.02.00', 2, 'N', NULL, 300);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (8, '1112.02.00', 1, 'S', '001', 999);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '15.01.2014', 1000.50);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (2, 1, '28.02.2014', 234.00);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (3, 1, '01.03.2014', 999.00);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (4, 2, '05.02.2014', 12345678901.23);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (5, 6, '10.02.2014', 7.00);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (6, 8, '10.02.2014', 5.00);"
    "INSERT INTO RECALP (NUMLAN, FICHA, DTLAN, VALOR) VALUES (1, 1, '01.02.2014', 5000.00);");

// Deductions kept in group 97: their own budget lines with a court code.
const QString kDeduction97 = QStringLiteral(
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('9721.01.02', 'DEDUÇÃO FPM', NULL);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR, COD_TCE) "
    "VALUES (7, '9721.01.02', 1, 'N', '001', -2000, '97210102');"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (10, 7, '10.01.2014', -1234.50);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (11, 7, '10.03.2014', -100.00);"
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF, VALOR, COD_TCE) VALUES ('9721.01.02', '9721.01.02', -2000, '97210102');");

// Deductions kept in group 95: postings that point at the deducted line.
const QString kDeduction95 = QStringLiteral(
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('9517.21.01.02', 'DEDUÇÃO FPM', NULL);"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (9, '9517.21.01.02', 1, 'N', '001', 0);"
    "INSERT INTO RECORC_DEDUCOES (CODRE, CODRE_REF, VALOR, COD_TCE) VALUES ('9517.21.01.02', '95172101', -3000, '97210102');"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (20, 1, '20.01.2014', -150.25, 9);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (22, 2, '21.02.2014', -50.00, 9);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC, FICHADEDUZ) VALUES (21, 1, '20.04.2014', -10.00, 9);");

// Chooser text for entity 1; its file still carries body code "0101" in the header.
const QString kEntity1 = QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO");
const QString kTable = QStringLiteral("CLASSIFICAÇÃO DA RECEITA");

// Expected log line for a check on record 1: erro 1 gives "Campo Vazio", 5 gives the no-movement
// text, and any other number gives the realized-revenue text. campo is wrapped as "(Campo:...)".
QString log(int seqNo, int erro, const QString& campo, const QString& tabela = QStringLiteral("CLASSIFICAÇÃO DA RECEITA"))
{
    return QStringLiteral("Registro:1 Sequência:%1 Erro:%2 Descrição do Erro: ").arg(seqNo).arg(erro)
        + (erro == 1 ? QStringLiteral("Campo Vazio")
                     : erro == 5 ? QStringLiteral("Código da Receita não pode Receber Movimento")
                                 : QStringLiteral("Receita Realizada no Exercício inferior a do Bimestre"))
        + QStringLiteral("(Campo:") + campo + QStringLiteral(")");
}

// An empty code leaves nothing between "RECEITA: " and " Nº", which is how the line without a
// court code is reported.
QString log7(int seqNo, const QString& code)
{
    return QStringLiteral("Registro:1 Sequência:%1 Erro: CODIGO DA RECEITA: %2 Nº CLASSIFICAÇÃO DA RECEITA Inválido")
        .arg(seqNo)
        .arg(code);
}

} // namespace

// Entity 1 only, so ficha 6 (empresa 2) is out, and ficha 8 (EXTRA 'S') is out too. Ficha 1 counts
// 1000.50 + 234.00 = 1234.50 in the first bimester; the March 999.00 is excluded. Its forecast
// 100000 becomes 105000 with the 5000 from RECALP.
TEST(RevenueWriter, Form97EntityScope)
{
    WriterTestRun t(kWriterTestBodies + kRevenue + kDeduction97);
    // Only the REC annex is run, with file key REC0114S.
    const WriterOutput out = t.run(QStringLiteral("REC"), QStringLiteral("REC0114S"), entityScope(kEntity1));

    // Expected together with the four log lines below: the file is still written.
    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    EXPECT_TRUE(out.crLfOnly);
    // Records follow court code order, with the empty code of ficha 5 first. The deduction of
    // ficha 7 shows -2000 forecast and only the January -1234.50, not the March -100.00.
    const QStringList expected{
        header(QStringLiteral("0101"), QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO")),
        sourceLine(QStringLiteral("001"), QStringLiteral("RECURSOS ORDINÁRIOS"), 2),
        sourceLine(QStringLiteral("102"), QStringLiteral("IMPOSTOS - EDUCAÇÃO"), 3),
        sourceLine(QStringLiteral("001"), QStringLiteral("RECURSOS ORDINÁRIOS"), 4),
        revenueLine(QString(), "00000000000000", "00000000000000", "00000000000000", "00000000000000",
                    QStringLiteral("001"), 5),
        revenueLine(QStringLiteral("11000000"), "00000000001000", "00000000001000", "00000000000000",
                    "00000000000000", QStringLiteral("102"), 6),
        revenueLine(QStringLiteral("11120200"), "00000010000000", "00000010500000", "00000000123450",
                    "00000000123450", QStringLiteral("001"), 7),
        revenueLine(QStringLiteral("11130500"), "00000005000000", "00000005000000", "01234567890123",
                    "01234567890123", QStringLiteral("001"), 8),
        revenueLine(QStringLiteral("17220199"), "00000000002000", "00000000002000", "00000000000000",
                    "00000000000000", QStringLiteral("102"), 9),
        revenueLine(QStringLiteral("97210102"), "-0000000200000", "-0000000200000", "-0000000123450",
                    "-0000000123450", QStringLiteral("001"), 10),
        trailer(11),
    };
    // Whole lines and their order are compared, so any shift in a field or sequence fails here.
    EXPECT_EQ(out.lines, expected);
    // mid(1, 3) is sequences 2–4, the three source records.
    for (const QString& line : out.lines.mid(1, 3))
        EXPECT_EQ(line.size(), 280);
    // mid(4) also takes the trailer, so it too must be 160 wide.
    for (const QString& line : out.lines.mid(4))
        EXPECT_EQ(line.size(), 160) << line.toStdString();

    // Sequence 5 (no court code) logs twice, sequence 6 (heading code 11000000) logs error 5, and
    // sequence 9 (code 17220199) logs the invalid-code line.
    EXPECT_EQ(out.log, (QStringList{
                           log(5, 1, QStringLiteral("RECEITA TCE")),
                           log7(5, QString()),
                           log(6, 5, QStringLiteral("CODIGO DA RECEITA TCE: 11000000")),
                           log7(9, QStringLiteral("17220199")),
                       }));
}

TEST(RevenueWriter, Form97CountsEachBudgetLinesForecastOncePerGroup)
{
    // Line 7 has two postings in the bimester, line 13 (same court code and source)
    // one: the forecast is -2000.00 + -500.00, not -2000.00 twice. Line 14 has the
    // same code but no posting in the bimester and stays out, as before.
    WriterTestRun t(kWriterTestBodies + kRevenue + kDeduction97
                    + QStringLiteral(
                        "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (12, 7, '20.02.2014', -65.50);"
                        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR, COD_TCE) "
                        "VALUES (13, '9721.01.03', 1, 'N', '001', -500, '97210102');"
                        "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR, COD_TCE) "
                        "VALUES (14, '9721.01.04', 1, 'N', '001', -700, '97210102');"
                        "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (13, 13, '11.02.2014', -10.00);"
                        "INSERT INTO RECALP (NUMLAN, FICHA, DTLAN, VALOR) VALUES (2, 13, '01.02.2014', -40.00);"));
    const WriterOutput out = t.run(QStringLiteral("REC"), QStringLiteral("REC0114S"), entityScope(kEntity1));

    // Forecast: -2000.00 + -500.00 = -2500.00. Updated: the RECALP -40.00 on ficha 13 makes
    // -2540.00. Bimester: -1234.50 + -65.50 + -10.00 = -1310.00, in both the bimester and year
    // columns.
    EXPECT_TRUE(out.lines.contains(revenueLine(QStringLiteral("97210102"), "-0000000250000", "-0000000254000",
                                               "-0000000131000", "-0000000131000", QStringLiteral("001"), 10)))
        << out.lines.join(QLatin1Char('\n')).toStdString();
}

TEST(RevenueWriter, Form95ConsolidatedScopeAndAMissingSource)
{
    WriterTestRun t(kWriterTestBodies + kRevenue + kDeduction95);
    // No scope argument, so the run covers the consolidated body.
    const WriterOutput out = t.run(QStringLiteral("REC"), QStringLiteral("REC0114S"));

    // The consolidated body adds the câmara's IPTU line, which has no resource source.
    ASSERT_GE(out.lines.size(), 3);
    // The consolidated file is headed with entity 1's code and name.
    EXPECT_EQ(out.lines.first(), header(QStringLiteral("0101"), QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO")));
    // Holds the 1-based sequence of the IPTU line whose source field is blank. It stays -1 if none
    // matches; if several match, the last one wins.
    int missingSource = -1;
    for (int i = 0; i < out.lines.size(); ++i)
        if (out.lines[i].startsWith(QStringLiteral("2 11120200")) && out.lines[i].mid(67, 3) == QStringLiteral("   "))
            missingSource = i + 1;
    ASSERT_GT(missingSource, 0) << out.lines.join(QLatin1Char('\n')).toStdString();
    // Ficha 6: forecast 300 gives "00000000030000", and its single February posting of 7.00 gives
    // "00000000000700", with a blank source.
    EXPECT_EQ(out.lines[missingSource - 1], revenueLine(QStringLiteral("11120200"), "00000000030000", "00000000030000",
                                                        "00000000000700", "00000000000700", QString(), missingSource));
    // Error 1 names the revenue code in its field text.
    EXPECT_TRUE(out.log.contains(log(missingSource, 1, QStringLiteral("FONTE DE RECURSO DA RECEITA: 11120200"),
                                     QStringLiteral("RECEITA"))));
    // The group-95 deduction: forecast from the deduction table (once, however many
    // postings the bimester has), the bimester's postings only, court code of the
    // deduction.
    bool deduction = false;
    for (int i = 0; i < out.lines.size(); ++i) {
        if (out.lines[i].startsWith(QStringLiteral("2 97210102"))) {
            deduction = true;
            // Forecast -3000 comes from RECORC_DEDUCOES, not ficha 9's zero. Bimester: -150.25 +
            // -50.00 = -200.25; the April -10.00 is left out.
            EXPECT_EQ(out.lines[i], revenueLine(QStringLiteral("97210102"), "-0000000300000", "-0000000300000",
                                                "-0000000020025", "-0000000020025", QStringLiteral("001"), i + 1));
        }
    }
    // Guards against the loop passing vacuously when no deduction line exists.
    EXPECT_TRUE(deduction);
    // The trailer's sequence equals the number of lines, header and trailer included.
    EXPECT_EQ(out.lines.last(), trailer(out.lines.size()));
}

TEST(RevenueWriter, Form95EntityAndFundScopesBindTheirConditions)
{
    // Puts the IPTU line of entity 1 (ficha 1) and the deduction line (ficha 9) into fund 10;
    // ficha 2 stays outside it.
    WriterTestRun t(kWriterTestBodies + kRevenue + kDeduction95
                    + QStringLiteral("UPDATE RECDIS SET FUNDO = 10 WHERE FICHA IN (1, 9);"));
    // The deduction line sits just before the trailer, hence sequence size - 1.
    const WriterOutput entity = t.run(QStringLiteral("REC"), QStringLiteral("REC0114S"), entityScope(kEntity1));
    EXPECT_TRUE(entity.lines.contains(revenueLine(QStringLiteral("97210102"), "-0000000300000", "-0000000300000",
                                                  "-0000000020025", "-0000000020025", QStringLiteral("001"),
                                                  entity.lines.size() - 1)))
        << entity.lines.join(QLatin1Char('\n')).toStdString();

    // The fund holds the IPTU line and the deduction line; the deduction postings
    // count by the deduction line's fund.
    const WriterOutput fund = t.run(QStringLiteral("REC"), QStringLiteral("REC0114S"), fundScope(QStringLiteral("10")));
    // The fund run is headed with the fund body's own code and name, not entity 1's.
    EXPECT_EQ(fund.lines.first(), header(QStringLiteral("0303"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE")));
    // Same amounts as in the entity run, since ficha 1 is unchanged apart from its fund.
    EXPECT_TRUE(fund.lines.contains(revenueLine(QStringLiteral("11120200"), "00000010000000", "00000010500000",
                                                "00000000123450", "00000000123450", QStringLiteral("001"), 4)))
        << fund.lines.join(QLatin1Char('\n')).toStdString();
    // The -50.00 posted on ficha 2, outside the fund, still counts because it deducts from ficha
    // 9: the total stays -150.25 + -50.00 = -200.25.
    EXPECT_TRUE(fund.lines.contains(revenueLine(QStringLiteral("97210102"), "-0000000300000", "-0000000300000",
                                                "-0000000020025", "-0000000020025", QStringLiteral("001"),
                                                fund.lines.size() - 1)))
        << fund.lines.join(QLatin1Char('\n')).toStdString();
}
