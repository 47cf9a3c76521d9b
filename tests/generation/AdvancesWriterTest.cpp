// The advances file (SUP, court Annex 25) written through the real generation run on
// small accounting databases: whole lines of both record types, the error-log lines
// of every check, and the scopes.
#include "FixtureDb.h"
#include "QtPrinters.h"
#include "WriterTestLines.h"
#include "ReferenceRun.h"
#include "WriterTestRun.h"

#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/writers/AdvancesWriter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <utility>

using namespace tcezq;
using namespace tcezq::test;

namespace {

using writertest::blanks;
using writertest::pad;
using writertest::seq;

// Budget lines: 1 prefeitura (administration), 2 câmara, 3 extra-budget (never in the
// file), 4 prefeitura in fund 10 (health). Servants: 10 with a CPF, 11 without.
const QString kBase = QStringLiteral(
    "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '01', 'SECRETARIA DE ADMINISTRAÇÃO');"
    "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '01', 'CÂMARA MUNICIPAL');"
    "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '05', 'SECRETARIA DE SAÚDE');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO) VALUES (1, 1, NULL, 'N', '02', '01');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO) VALUES (2, 2, NULL, 'N', '01', '01');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO) VALUES (3, 1, NULL, 'S', '02', '01');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO) VALUES (4, 1, 10, 'N', '02', '05');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF, MATRICULA, CARGO) VALUES "
    "(10, 'ANA PEREIRA', '02', '123.456.789-01', '1234', 'AUXILIAR ADMINISTRATIVO');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF, MATRICULA, CARGO) VALUES "
    "(11, 'BENTO SEM CPF', '02', NULL, '77', 'MOTORISTA');");

// Advance 10 with two returns on different dates (one rendered, one in March, not
// yet); advance 11 of the same process without returns; advance 12 without a process
// to a servant without a CPF, with a return without a process; advance 13 on an
// extra-budget line, advance 14 in the fund, commitment 15 no advance.
const QString kAdvances = QStringLiteral(
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(1, 10, 1, '2014-01-10', 1500.00, 'AD', 10, 'SF-10/2014', "
    "'SUPRIMENTO DE FUNDOS PARA DESPESAS DE PRONTO PAGAMENTO DA SECRETARIA');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(2, 10, 1, '2014-01-25', -200.00, 'DA', 10, 'SF-10/2014', 'DEVOLUÇÃO', 1);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(3, 10, 1, '2014-03-05', -50.00, 'DA', 10, 'SF-10/2014', 'DEVOLUÇÃO', 1);"
    "INSERT INTO DESPESAD (PKEMP, DTPRESTACAO) VALUES (2, '2014-01-28');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(4, 11, 1, '2014-02-02', 300.00, 'AD', 10, 'SF-10/2014', 'COMPLEMENTO');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(5, 12, 2, '2014-02-15', 400.00, 'AD', 11, NULL, 'VIAGEM');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(6, 12, 2, '2014-02-20', -100.00, 'DA', 11, NULL, 'DEVOLUÇÃO', 5);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(7, 13, 3, '2014-01-11', 90.00, 'AD', 10, 'SF-13/2014', 'EXTRA');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(8, 14, 4, '2014-02-25', 250.00, 'AD', 10, 'SF-14/2014', 'POSTO DE SAÚDE');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(9, 15, 1, '2014-01-12', 80.00, 'OR', 10, 'P-15', 'ORDINÁRIO');");

QString header(const QString& code, const QString& name)
{
    return QStringLiteral("0SUPFUNDOS 201401O09:07:4505/03/2014") + code + pad(name, 100) + blanks(90) + seq(1);
}

QString trailer(int n)
{
    return writertest::trailerWith(229, n);
}

struct Advance {
    QString process, organ, object, name, cpf, registration, post, date, number, value;
};

QString advance(const Advance& a, int n)
{
    return QStringLiteral("1012014") + pad(a.process, 20) + QStringLiteral(" ") + pad(a.organ, 50) + pad(a.object, 50)
           + QStringLiteral("06") + pad(a.name, 50) + pad(a.cpf, 11) + pad(a.registration, 20) + pad(a.post, 40)
           + a.date + pad(a.number, 12) + a.value + blanks(4) + seq(n);
}

QString accounting(const QString& process, const QString& delivered, const QString& total, const QString& returned,
                   const QString& returnDate, const QString& rendered, int n)
{
    return QStringLiteral("2012014") + pad(process, 20) + QStringLiteral(" ") + pad(delivered, 10) + pad(QStringLiteral("30"), 10)
           + total + returned + returnDate + pad(rendered, 10) + blanks(134) + seq(n);
}

const Advance kAdvance10{QStringLiteral("SF-10/2014"), QStringLiteral("SECRETARIA DE ADMINISTRAÇÃO"),
                         QStringLiteral("SUPRIMENTO DE FUNDOS PARA DESPESAS DE PRONTO PAGAM"),
                         QStringLiteral("ANA PEREIRA"), QStringLiteral("12345678901"), QStringLiteral("1234"),
                         QStringLiteral("AUXILIAR ADMINISTRATIVO"), QStringLiteral("10/01/2014"), QStringLiteral("10"),
                         QStringLiteral("00000000150000")};
const Advance kAdvance11{QStringLiteral("SF-10/2014"), QStringLiteral("SECRETARIA DE ADMINISTRAÇÃO"),
                         QStringLiteral("COMPLEMENTO"), QStringLiteral("ANA PEREIRA"), QStringLiteral("12345678901"),
                         QStringLiteral("1234"), QStringLiteral("AUXILIAR ADMINISTRATIVO"), QStringLiteral("02/02/2014"),
                         QStringLiteral("11"), QStringLiteral("00000000030000")};
const Advance kAdvance12{QString(), QStringLiteral("CÂMARA MUNICIPAL"), QStringLiteral("VIAGEM"),
                         QStringLiteral("BENTO SEM CPF"), QString(), QStringLiteral("77"), QStringLiteral("MOTORISTA"),
                         QStringLiteral("15/02/2014"), QStringLiteral("12"), QStringLiteral("00000000040000")};
const Advance kAdvance14{QStringLiteral("SF-14/2014"), QStringLiteral("SECRETARIA DE SAÚDE"),
                         QStringLiteral("POSTO DE SAÚDE"), QStringLiteral("ANA PEREIRA"), QStringLiteral("12345678901"),
                         QStringLiteral("1234"), QStringLiteral("AUXILIAR ADMINISTRATIVO"), QStringLiteral("25/02/2014"),
                         QStringLiteral("14"), QStringLiteral("00000000025000")};

// The return of advance 12: no process, so neither the delivery date nor the total
// of the process is found.
QString return12(int n)
{
    return accounting(QString(), QString(), QStringLiteral("00000000000000"), QStringLiteral("00000000010000"),
                      QStringLiteral("20/02/2014"), QString(), n);
}

QString logLine(int reg, int n, const QString& campo)
{
    return QStringLiteral("Registro:%1 Sequência:%2 Erro:1 Descrição do Erro: Campo Vazio(Campo:").arg(reg).arg(n)
           + campo + QLatin1Char(')');
}

const QString kPrefeitura = QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO");

TEST(AdvancesWriter, WritesEveryAdvanceWithItsReturnsAndLogsEveryCheck)
{
    WriterTestRun t(kWriterTestBodies + kBase + kAdvances);
    const WriterOutput out = t.run(QStringLiteral("SUP"), QStringLiteral("SUP0114"));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    EXPECT_TRUE(out.crLfOnly);
    const QStringList expected{
        header(QStringLiteral("0101"), kPrefeitura),
        advance(kAdvance10, 2),
        // Two returns on different dates: each with the total of the process's
        // advances (10 and 11) and its own amount; returns of a later bimester count.
        accounting(QStringLiteral("SF-10/2014"), QStringLiteral("10/01/2014"), QStringLiteral("00000000180000"),
                   QStringLiteral("00000000020000"), QStringLiteral("25/01/2014"), QStringLiteral("28/01/2014"), 3),
        accounting(QStringLiteral("SF-10/2014"), QStringLiteral("10/01/2014"), QStringLiteral("00000000180000"),
                   QStringLiteral("00000000005000"), QStringLiteral("05/03/2014"), QString(), 4),
        // No returns: no accounting line.
        advance(kAdvance11, 5),
        advance(kAdvance12, 6),
        return12(7),
        advance(kAdvance14, 8),
        trailer(9),
    };
    ASSERT_EQ(out.lines.size(), expected.size()) << out.lines.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(out.lines[i], expected[i]) << "line " << i + 1;
    for (int i = 0; i < out.lines.size(); ++i)
        EXPECT_EQ(out.lines[i].size(), out.lines[i].startsWith(QLatin1Char('1')) ? 301 : 240) << "line " << i + 1;

    EXPECT_EQ(out.log, (QStringList{logLine(1, 6, QStringLiteral("PROCESSO DO EMPENHO 12")),
                                    logLine(1, 6, QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO 12")),
                                    logLine(2, 7, QStringLiteral("PROCESSO"))}));
}

TEST(AdvancesWriter, TheScopeLimitsTheAdvancesAndTheirReturns)
{
    WriterTestRun t(kWriterTestBodies + kBase + kAdvances);

    const WriterOutput camara =
        t.run(QStringLiteral("SUP"), QStringLiteral("SUP0114"), entityScope(QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO")));
    EXPECT_EQ(camara.lines, (QStringList{header(QStringLiteral("0202"), QStringLiteral("CÂMARA MUNICIPAL DE VALE QUIETO")),
                                         advance(kAdvance12, 2), return12(3), trailer(4)}));

    const WriterOutput fund = t.run(QStringLiteral("SUP"), QStringLiteral("SUP0114"), fundScope(QStringLiteral("10")));
    EXPECT_EQ(fund.result.outcome, RunOutcome::Success);
    EXPECT_EQ(fund.lines, (QStringList{header(QStringLiteral("0303"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE")),
                                       advance(kAdvance14, 2), trailer(3)}));
}


// Every statement the writer lists for the query catalogue prepares and runs on the
// schema, for each scope.
void expectStatementsRun(const QString& data, QList<NamedSql> (*statements)(const RunContext&))
{
    FixtureDb db(data);
    for (const auto& [fund, empresa] : {std::pair{false, "0"}, std::pair{false, "1"}, std::pair{true, "1"}}) {
        RunContext c;
        c.db = db.db();
        c.year = QStringLiteral("2014");
        c.period = Period::of(1, 2014);
        c.entity = QString::fromLatin1(empresa);
        c.fundScope = fund;
        c.fundCode = QStringLiteral("10");
        for (const NamedSql& s : statements(c)) {
            SCOPED_TRACE(s.name.toStdString() + (fund ? " (fund)" : " (entity ") + empresa + ")");
            EXPECT_EQ(s.sql.text.count(QLatin1Char('?')), s.sql.values.size());
            EXPECT_NO_THROW(SqlQuery(c.db, s.sql.text).exec(s.sql.values));
        }
    }
}

TEST(AdvancesWriter, TheStatementsItListsRunForEveryScope)
{
    expectStatementsRun(kWriterTestBodies + kBase + kAdvances, AdvancesWriter::statements);
}

// Every scope and bimester of this data, as the per-advance query writes it.
TEST(AdvancesWriter, AgreesWithThePerAdvanceQuery)
{
    expectSameAsReference(kWriterTestBodies + kBase + kAdvances, {QStringLiteral("SUP")});
}

// Processes that compare in the ways a look-up by process can get wrong, stored out of
// the order of their keys and dates:
// - "P-1" has three advances: 30 (stored first, 20 January), 20 (5 January) and 40
//   with a trailing blank in its process; the returns of 20 and 40 (one with a
//   trailing blank) take the date of 30 and the total of all three;
// - "P-2": its first stored advance (a commitment of 2013, no date) gives no date;
// - an empty process and a blank one are the same process; a missing one (NULL)
//   is no process, though advances without a process exist;
// - advance 60's returns name a process without advances (no date, no total), two of
//   them on the same day and rendered the same day (one line, both amounts), one
//   on an extra-budget line (never counted);
// - advance 70 is listed twice (two commitment rows), each with the same returns;
// - advances of March and November for the other bimesters.
const QString kAwkwardProcesses = QStringLiteral(
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(30, 30, 1, '2014-01-20', 100.00, 'AD', 10, 'P-1', 'TRINTA');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(20, 20, 1, '2014-01-05', 200.00, 'AD', 10, 'P-1', 'VINTE');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(40, 40, 2, '2014-02-07', 400.00, 'AD', 11, 'P-1 ', 'QUARENTA');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(21, 20, 1, '2014-02-10', -20.00, 'DA', 10, 'P-1 ', 'DEVOLUÇÃO', 20);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(41, 40, 2, '2014-02-11', -40.00, 'DA', 11, 'P-1', 'DEVOLUÇÃO', 40);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(50, 50, 1, NULL, 5.00, 'AD', 10, 'P-2', 'SEM DATA');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(51, 51, 4, '2014-03-03', 50.00, 'AD', 10, 'P-2', 'MARÇO');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(52, 51, 4, '2014-03-09', -5.00, 'DA', 10, 'P-2', 'DEVOLUÇÃO', 51);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(55, 55, 1, '2014-11-03', 7.00, 'AD', 10, '', 'VAZIO');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(56, 55, 1, '2014-11-04', -1.00, 'DA', 10, '   ', 'DEVOLUÇÃO', 55);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(57, 57, 1, '2014-11-05', 8.00, 'AD', 10, NULL, 'NULO');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(58, 57, 1, '2014-11-06', -2.00, 'DA', 10, NULL, 'DEVOLUÇÃO', 57);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(60, 60, 1, '2014-12-01', 60.00, 'AD', 10, 'P-6', 'SESSENTA');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(61, 60, 1, '2014-12-10', -6.00, 'DA', 10, 'P-OUTRO', 'DEVOLUÇÃO', 60);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(62, 60, 1, '2014-12-10', -4.00, 'DA', 10, 'P-OUTRO', 'DEVOLUÇÃO', 60);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(63, 60, 3, '2014-12-11', -3.00, 'DA', 10, 'P-6', 'DEVOLUÇÃO', 60);"
    "INSERT INTO DESPESAD (PKEMP, DTPRESTACAO) VALUES (61, '2014-12-20');"
    "INSERT INTO DESPESAD (PKEMP, DTPRESTACAO) VALUES (62, '2014-12-20');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(70, 70, 1, '2014-12-02', 70.00, 'AD', 10, 'P-7', 'SETENTA');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(71, 70, 1, '2014-12-03', 1.00, 'AD', 10, 'P-7', 'SETENTA DE NOVO');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU, PKEMPA) VALUES "
    "(72, 70, 1, '2014-12-15', -7.00, 'DA', 10, 'P-7', 'DEVOLUÇÃO', 70);");

TEST(AdvancesWriter, AwkwardProcessesGiveThePerAdvanceBytes)
{
    expectSameAsReference(kWriterTestBodies + kBase + kAwkwardProcesses, {QStringLiteral("SUP")});

    // The case the look-up must get right: the date of the first advance the table
    // keeps (30, 20 January), not of the earliest (20, 5 January), and the total of
    // the three advances of "P-1", one of them with a trailing blank.
    WriterTestRun t(kWriterTestBodies + kBase + kAwkwardProcesses);
    const WriterOutput out = t.run(QStringLiteral("SUP"), QStringLiteral("SUP0114"));
    const Advance advance20{QStringLiteral("P-1"), QStringLiteral("SECRETARIA DE ADMINISTRAÇÃO"), QStringLiteral("VINTE"),
                            QStringLiteral("ANA PEREIRA"), QStringLiteral("12345678901"), QStringLiteral("1234"),
                            QStringLiteral("AUXILIAR ADMINISTRATIVO"), QStringLiteral("05/01/2014"),
                            QStringLiteral("20"), QStringLiteral("00000000020000")};
    const qsizetype at = out.lines.indexOf(QRegularExpression(QRegularExpression::escape(advance(advance20, 0).left(291)) + QStringLiteral(".*")));
    ASSERT_GE(at, 0) << out.lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_LT(at + 1, out.lines.size());
    EXPECT_EQ(out.lines[at + 1], accounting(QStringLiteral("P-1"), QStringLiteral("20/01/2014"),
                                            QStringLiteral("00000000070000"), QStringLiteral("00000000002000"),
                                            QStringLiteral("10/02/2014"), QString(), int(at) + 2));
}

} // namespace

namespace {

class RecordingProgress : public NoProgress {
public:
    QList<int> ranges;
    QList<int> values;
    void setFileRange(int maximum) override { ranges << maximum; }
    void setFileValue(int value) override { values << value; }
};

// Advances of the bimester the file cannot list, stored out of the order they are
// named in: 83 without a registered supplier, one without a number on a budget line
// that does not exist, 81 on a line whose organ is not registered and 81 again on a
// line that does not exist.
const QString kLeftOut = QStringLiteral(
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO) VALUES (5, 1, NULL, 'N', '09', '09');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(80, 83, 1, '2014-01-15', 8.00, 'AD', 77, 'SF-83');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(85, NULL, 99, '2014-01-16', 8.00, 'AD', 10, 'SF-00');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(84, 81, 99, '2014-02-17', 8.00, 'AD', 10, 'SF-81');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(82, 81, 5, '2014-02-18', 8.00, 'AD', 10, 'SF-81');");

QString notListed(const QString& campo)
{
    return QStringLiteral("Registro:1 Sequência:0 Erro:3 Descrição do Erro: Registro não Encontrado(Campo:") + campo
           + QStringLiteral(" - EMPENHO FORA DO ARQUIVO)");
}

} // namespace

// The bar runs from the header through each advance listed to the trailer; the
// advances left out are named after the lines, by number (a missing one first), then
// by commitment key.
TEST(AdvancesWriter, ProgressCountsTheListedAdvancesAndTheLeftOutAreNamedInOrder)
{
    WriterTestRun t(kWriterTestBodies + kBase + kAdvances + kLeftOut);
    RecordingProgress progress;
    const WriterOutput out = t.run(QStringList{QStringLiteral("SUP")}, QStringLiteral("SUP0114"), progress);

    // The run resets the bar (range 0, value 0); the writer then sets its range:
    // advances 10, 11, 12 and 14.
    EXPECT_EQ(progress.ranges, (QList<int>{0, 6}));
    EXPECT_EQ(progress.values.mid(1), (QList<int>{0, 1, 2, 3, 4, 5, 6}));

    EXPECT_EQ(out.log.mid(3), (QStringList{notListed(QStringLiteral("FICHA DA DESPESA DO EMPENHO ")),
                                           notListed(QStringLiteral("ÓRGÃO DO EMPENHO 81")),
                                           notListed(QStringLiteral("FICHA DA DESPESA DO EMPENHO 81")),
                                           notListed(QStringLiteral("FORNECEDOR DO EMPENHO 83"))}));
}
