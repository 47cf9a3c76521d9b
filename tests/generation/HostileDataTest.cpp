// Hostile and oversized values in the accounting data, written through the real
// generation run: every line keeps the width of its record type, and whatever had to
// be changed or left out is named in the error log, line by line.
#include "QtPrinters.h"
#include "ReferenceRun.h"
#include "WriterTestRun.h"

#include "generation/LineFields.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace tcezq;
using namespace tcezq::test;

namespace {

// Builds the whole text of one error-4 log line (invalid record information) so tests compare
// complete log lines. The sequence is the 1-based position of the line in the file: out.lines[1]
// is logged as sequence 2. For example, invalid(3, "1", "X") gives "Registro:1 Sequência:3 Erro:4
// Descrição do Erro: Informação do Registro Inválida(Campo:X)".
QString invalid(int seq, const QString& record, const QString& campo)
{
    return QStringLiteral("Registro:") + record + QStringLiteral(" Sequência:") + QString::number(seq)
           + QStringLiteral(" Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:") + campo
           + QLatin1Char(')');
}

// The width of every line, by its record type (its first character); a record type
// whose lines differ in width maps to -1.
QMap<QChar, int> widthsByRecord(const QStringList& lines)
{
    // Record types are keyed by the line's first character. An empty line is grouped under the
    // default QChar, so at(0) is never called on an empty string.
    QMap<QChar, int> widths;
    for (const QString& line : lines) {
        const QChar type = line.isEmpty() ? QChar() : line.at(0);
        // The first line of a type fixes its width, and any later line of another width marks the
        // type -1. Since a line's size is never -1, a type stays -1 once marked. For example,
        // widths 280, 280, 279 give 280 and then -1.
        const auto found = widths.constFind(type);
        if (found == widths.constEnd())
            widths.insert(type, int(line.size()));
        else if (found.value() != line.size())
            widths[type] = -1;
    }
    // QMap::value() returns 0 for a type with no lines. So EXPECT_GT(..., 0) fails both for a type
    // whose widths differ and for a type that never appears.
    return widths;
}

// A supplier name of 71 characters; one with NUL, TAB and ESC; amounts beyond 14
// digits, up to the largest NUMERIC(18,2); a commitment without a supplier and one on
// a budget line that does not exist.
const QString kHostileCommitments = kWriterTestBodies + QStringLiteral(
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
    "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO) VALUES "
    "(1, 1, NULL, 'N', '1', '02', '04', '122', '0004', '2', '001', '3', '3', '90', '30', '1');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES "
    "(1, RPAD('FORNECEDOR DE NOME LONGO ', 71, 'X'), '01', '11.222.333/0001-81');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES "
    "(2, 'ACME' || ASCII_CHAR(0) || 'TAB' || ASCII_CHAR(9) || 'ESC' || ASCII_CHAR(27) || 'FIM', '01', "
    "'11.222.333/0001-81');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (3, 'COMUM', '01', '11.222.333/0001-81');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(101, 1, 1, '2014-01-15', 10.00, 'OR', 1, 'P-1');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(102, 2, 1, '2014-01-16', 1234567890123.45, 'OR', 2, 'P-2');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(103, 3, 1, '2014-01-17', 9999999999999999.99, 'OR', 3, 'P-3');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(104, 4, 1, '2014-01-18', 5.00, 'OR', NULL, 'P-4');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(105, 5, 99, '2014-02-18', 6.00, 'OR', 3, 'P-5');");

TEST(HostileData, CommitmentsKeepTheirWidthAndEveryChangeOrLeftOutRowIsLogged)
{
    // The run is built from the SQL script and then asked for one file kind under one output name.
    // Each test gets its own run, so no data carries over between tests.
    WriterTestRun t(kHostileCommitments);
    const WriterOutput out = t.run(QStringLiteral("EMP"), QStringLiteral("EMP0114"));

    // WithErrors is the outcome where the file is still produced but the log names something. A
    // missing or empty log would give a different outcome.
    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    // Stopping here keeps the later out.lines[1..3] lookups from indexing past the end when rows
    // are lost. The joined lines are printed to help diagnosis.
    ASSERT_EQ(out.lines.size(), 5) << out.lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : out.lines)
        EXPECT_EQ(line.size(), 280) << line.toStdString();
    // Name at 95 (50 characters), amount at 155 (14).
    EXPECT_EQ(out.lines[1].mid(95, 50), QStringLiteral("FORNECEDOR DE NOME LONGO XXXXXXXXXXXXXXXXXXXXXXXXX"));
    // The amount is written in cents, zero-filled to 14 digits: 10.00 becomes 1000, which becomes
    // "00000000001000".
    EXPECT_EQ(out.lines[1].mid(155, 14), QStringLiteral("00000000001000"));
    // NUL, TAB and ESC each become a single space rather than being dropped, so the name reads
    // "ACME TAB ESC FIM". It is then blank-filled to its 50 places.
    EXPECT_EQ(out.lines[2].mid(95, 50), QStringLiteral("ACME TAB ESC FIM").leftJustified(50));
    // 1234567890123.45 is 123456789012345 cents, which is 15 digits. One digit too many fills the
    // field with fourteen 9s instead of cutting the number.
    EXPECT_EQ(out.lines[2].mid(155, 14), QString(14, QLatin1Char('9')));
    // The largest NUMERIC(18,2), 9999999999999999.99, is 18 digits in cents and is clamped the
    // same way as the 15-digit amount.
    EXPECT_EQ(out.lines[3].mid(155, 14), QString(14, QLatin1Char('9')));

    const QString one = QStringLiteral("1");
    EXPECT_EQ(out.log,
              (QStringList{
                  invalid(2, one, QStringLiteral("NOME DO CREDOR COM MAIS DE 50 CARACTERES")),
                  invalid(3, one, QStringLiteral("NOME DO CREDOR COM CARACTERE DE CONTROLE")),
                  invalid(3, one, QStringLiteral("VALOR DO EMPENHO FORA DO TAMANHO DO CAMPO")),
                  invalid(4, one, QStringLiteral("VALOR DO EMPENHO FORA DO TAMANHO DO CAMPO")),
                  QStringLiteral("Registro:1 Sequência:0 Erro:3 Descrição do Erro: Registro não Encontrado"
                                 "(Campo:FORNECEDOR DO EMPENHO 4 - EMPENHO FORA DO ARQUIVO)"),
                  QStringLiteral("Registro:1 Sequência:0 Erro:3 Descrição do Erro: Registro não Encontrado"
                                 "(Campo:FICHA DA DESPESA DO EMPENHO 5 - EMPENHO FORA DO ARQUIVO)"),
              }));
}

// Commitments of amount 0 and below that are not annulments (no PKEMPA) are left out
// of the file with their payments and named in the log; the annulment of the
// bimester's commitment is not a commitment left out.
const QString kNonPositiveCommitments = kWriterTestBodies + QStringLiteral(
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
    "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO) VALUES "
    "(1, 1, NULL, 'N', '1', '02', '04', '122', '0004', '2', '001', '3', '3', '90', '30', '1');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
    "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO) VALUES "
    "(2, 2, NULL, 'N', '1', '02', '04', '122', '0004', '2', '001', '3', '3', '90', '30', '1');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'COMUM', '01', '11.222.333/0001-81');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PKEMPA) VALUES "
    "(201, 1, 1, '2014-01-15', 10.00, 'OR', 1, 'P-1', NULL);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PKEMPA) VALUES "
    "(202, 2, 1, '2014-01-16', 0, 'OR', 1, 'P-2', NULL);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PKEMPA) VALUES "
    "(203, 3, 1, '2014-02-17', -5.00, 'ES', 1, 'P-3', NULL);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PKEMPA) VALUES "
    "(204, 4, 1, '2014-02-18', -2.00, 'AN', 1, 'P-1', 201);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PKEMPA) VALUES "
    "(205, 5, 2, '2014-01-19', 0, 'OR', 1, 'P-5', NULL);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PKEMPA) VALUES "
    "(206, 6, 1, '2014-03-19', 0, 'OR', 1, 'P-6', NULL);");

TEST(HostileData, CommitmentsOfAmountZeroOrBelowAreNamedInTheLog)
{
    WriterTestRun t(kNonPositiveCommitments);
    // entityScope limits the run to one entity. Commitment 205 belongs to entity 2, so it is
    // dropped without a log line even though its amount is zero.
    const WriterOutput out = t.run(QStringLiteral("EMP"), QStringLiteral("EMP0114"),
                                   entityScope(QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO")));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    // The file holds four lines: two for commitment 201 and its annulment 204, plus two others.
    ASSERT_EQ(out.lines.size(), 4) << out.lines.join(QLatin1Char('\n')).toStdString();
    // The checked prefix is 19 characters: seven, then the commitment number "1" blank-filled to
    // 12 places at 7 to 18. This matches where the number sits in the other commitment tests.
    EXPECT_TRUE(out.lines[1].startsWith(QStringLiteral("10120141           "))) << out.lines[1].toStdString();
    // The annulment 204 carries PKEMPA 201 and appears as a type-'3' line. So a negative amount
    // with a PKEMPA is written, not left out.
    EXPECT_TRUE(out.lines[2].startsWith(QStringLiteral("3012014"))) << out.lines[2].toStdString();
    // Commitment 5 is of another entity; 6 of another bimester.
    const QString left = QStringLiteral("Registro:1 Sequência:0 Erro:4 Descrição do Erro: Informação do Registro "
                                        "Inválida(Campo:VALOR DO EMPENHO %1 ZERO OU NEGATIVO - EMPENHO FORA DO ARQUIVO)");
    // Only the zero commitment 202 and the negative 203 are named. Both get sequence 0, since they
    // have no line, and they are logged in commitment order.
    EXPECT_EQ(out.log, (QStringList{left.arg(2), left.arg(3)}));
}

TEST(HostileData, CommitmentsLeftOutGiveTheReferenceBytes)
{
    // Compares the EMP output for the same data byte by byte with the reference run. This checks
    // that leaving rows out changes nothing else in the file.
    expectSameAsReference(kNonPositiveCommitments, {QStringLiteral("EMP")});
}

// A commitment without a number, and one whose supplier has no kind code.
const QString kCommitmentsWithoutCodes = kWriterTestBodies + QStringLiteral(
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
    "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO) VALUES "
    "(1, 1, NULL, 'N', '1', '02', '04', '122', '0004', '2', '001', '3', '3', '90', '30', '1');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'COMUM', '01', '11.222.333/0001-81');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2, 'SEM TIPO', NULL, '11.222.333/0001-81');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(301, NULL, 1, '2014-01-15', 10.00, 'OR', 1, 'P-1');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(302, 2, 1, '2014-01-16', 20.00, 'XX', 2, 'P-2');");

// Each is logged on its line and keeps its field's place (blanks); the run's own layout
// check finds the lines explained by those log lines; the unknown commitment type
// stays "O".
TEST(HostileData, ACommitmentWithoutNumberOrSupplierKindIsLoggedAndKeepsItsPlaces)
{
    WriterTestRun t(kCommitmentsWithoutCodes);
    const WriterOutput out = t.run(QStringLiteral("EMP"), QStringLiteral("EMP0114"));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    ASSERT_EQ(out.lines.size(), 4) << out.lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : out.lines)
        EXPECT_EQ(line.size(), 280) << line.toStdString();
    // The order of the two commitment lines is not fixed by the data. The line whose number places
    // at 7 to 18 are blank is taken as the one without a number, and the other index follows as 3
    // - withoutNumber (1 gives 2, 2 gives 1).
    const int withoutNumber = out.lines[1].mid(7, 12).trimmed().isEmpty() ? 1 : 2;
    const int withoutKind = 3 - withoutNumber;
    EXPECT_EQ(out.lines[withoutNumber].mid(7, 12), QString(12, QLatin1Char(' ')));
    // The line without a number still gets a '0' at 80. On the line whose supplier has no kind, 80
    // is blank. An empty kind keeps its place as a blank instead of shifting the fields that
    // follow.
    EXPECT_EQ(out.lines[withoutNumber].at(80), QLatin1Char('0'));
    EXPECT_EQ(out.lines[withoutKind].mid(7, 12), QStringLiteral("2").leftJustified(12));
    EXPECT_EQ(out.lines[withoutKind].at(40), QLatin1Char('O'));   // commitment type XX
    EXPECT_EQ(out.lines[withoutKind].at(80), QLatin1Char(' '));
    // Punctuation is stripped from the supplier's document: "11.222.333/0001-81" becomes
    // "11222333000181" in its 14 places from 81.
    EXPECT_EQ(out.lines[withoutKind].mid(81, 14), QStringLiteral("11222333000181"));

    // Error 1 is an empty field. Its sequence is the line's position, hence index + 1.
    const QString empty = QStringLiteral("Registro:1 Sequência:%1 Erro:1 Descrição do Erro: Campo Vazio(Campo:%2)");
    QStringList expected{empty.arg(withoutNumber + 1).arg(QStringLiteral("EMPENHO")),
                         empty.arg(withoutKind + 1).arg(QStringLiteral("TIPO DO FORNECEDOR"))};
    // The log follows line order. When the kindless line comes first, its entry must come first
    // too.
    if (withoutKind < withoutNumber)
        std::swap(expected[0], expected[1]);
    EXPECT_EQ(out.log, expected);
    // The run's own layout check counts no problems here. Blank fields that the log explains are
    // not treated as layout faults.
    EXPECT_EQ(out.result.layoutProblems, 0);
}

TEST(HostileData, CommitmentsWithoutCodesGiveTheReferenceBytes)
{
    expectSameAsReference(kCommitmentsWithoutCodes, {QStringLiteral("EMP")});
}

// A budget line without function or sub-function, and one whose amount is beyond
// its 14 digits.
const QString kHostileFunctions = kWriterTestBodies + QStringLiteral(
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE, DOTAC) VALUES "
    "(1, 1, NULL, 'N', NULL, '', '', '3.1.90.11', '90', 10.00);"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, BALCO, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE, DOTAC) VALUES "
    "(2, 1, NULL, 'N', NULL, '04', '122', '3.1.90.11', '90', 1234567890123.45);");

TEST(HostileData, AnEmptyFunctionKeepsItsPlacesAndIsLogged)
{
    WriterTestRun t(kHostileFunctions);
    const WriterOutput out = t.run(QStringLiteral("DPF"), QStringLiteral("DPF0114S"));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    ASSERT_EQ(out.lines.size(), 4) << out.lines.join(QLatin1Char('\n')).toStdString();
    const QMap<QChar, int> widths = widthsByRecord(out.lines);
    // Record types '1' and '9' must each keep one width, equal to the first line's width. A type
    // with mixed widths maps to -1 and fails here.
    EXPECT_EQ(widths.value(QLatin1Char('1')), out.lines[0].size());
    EXPECT_EQ(widths.value(QLatin1Char('9')), out.lines[0].size());
    // The empty function and sub-function stay in the line as seven blanks after the record type,
    // so later fields keep their offsets.
    EXPECT_TRUE(out.lines[1].startsWith(QStringLiteral("1       ")));
    // Both 14-digit amounts from 8 are clamped to 9s, giving 28 nines. The log names the initial
    // and the updated budget, both from the one DOTAC of 1234567890123.45.
    EXPECT_EQ(out.lines[2].mid(8, 28), QString(28, QLatin1Char('9')));

    // Both empty fields come from the same line, sequence 2, so they share this prefix and differ
    // only in the field name.
    const QString empty = QStringLiteral("Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio(Campo:");
    EXPECT_EQ(out.log, (QStringList{empty + QStringLiteral("FUNCAO)"), empty + QStringLiteral("SUBFUNCAO)"),
                                    invalid(3, QStringLiteral("1"), QStringLiteral("DOTACAO INICIAL FORA DO TAMANHO DO CAMPO")),
                                    invalid(3, QStringLiteral("1"),
                                            QStringLiteral("DOTACAO ATUALIZADA FORA DO TAMANHO DO CAMPO"))}));
}

// A program name with control characters and a budget line beyond 14 digits in the
// expense file.
const QString kHostileExpenses = kWriterTestBodies + QStringLiteral(
    "INSERT INTO TABPROGRAMA VALUES ('0001', 'ADMINISTRAÇÃO' || ASCII_CHAR(9) || 'GERAL' || ASCII_CHAR(13) || "
    "ASCII_CHAR(10) || 'FIM');"
    "INSERT INTO TABPROJATIV VALUES ('2001', 'MANUTENÇÃO');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('02', '001', '01', 'GABINETE');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
    "CATEC, FONCODIGO, DOTAC) VALUES "
    "(1, 1, 'N', '02', '001', '01', '0200101', '04', '122', '0001', '2001', '3.1.90.11', '001', 1234567890123.45);");

TEST(HostileData, ExpenseLinesKeepTheirWidthAndNameWhatChanged)
{
    WriterTestRun t(kHostileExpenses);
    const WriterOutput out = t.run(QStringLiteral("DES"), QStringLiteral("DES0114S"));

    ASSERT_EQ(out.lines.size(), 6) << out.lines.join(QLatin1Char('\n')).toStdString();
    // Every record type in the DES file must keep one width. A type with lines of different widths
    // gives -1 here.
    for (const int width : widthsByRecord(out.lines))
        EXPECT_GT(width, 0);
    // The TAB becomes one space, and the CR LF pair leaves only one space between "GERAL" and
    // "FIM". That gives 13 + 1 + 5 + 1 + 3 = 23 characters, and the 24th place of the checked
    // slice is a blank.
    EXPECT_EQ(out.lines[1].mid(11, 24), QStringLiteral("ADMINISTRAÇÃO GERAL FIM "));
    // The program name is reported on record type 1 at sequence 2. The overflowing budget amounts
    // are on record type 4 at sequence 5, once for the initial and once for the updated value.
    EXPECT_EQ(out.log, (QStringList{invalid(2, QStringLiteral("1"), QStringLiteral("NOME DO PROGRAMA COM CARACTERE DE CONTROLE")),
                                    invalid(5, QStringLiteral("4"), QStringLiteral("DOTACAO INICIAL FORA DO TAMANHO DO CAMPO")),
                                    invalid(5, QStringLiteral("4"),
                                            QStringLiteral("DOTACAO ATUALIZADA FORA DO TAMANHO DO CAMPO"))}));
}

// Two budget lines of one function whose amounts the engine cannot add up: the run
// fails on that file with a message that says so, and leaves no file behind.
TEST(HostileData, ASumBeyondTheEnginesNumbersFailsTheFileWithAClearMessage)
{
    // The update gives both budget lines the same function and sub-function and an amount of 9e16
    // each. Their sum then exceeds what the engine can add, instead of a single field overflowing.
    WriterTestRun t(kHostileFunctions
                    + QStringLiteral("UPDATE DESDIS SET FUNCAO = '04', SUBFUNCAO = '122', "
                                     "DOTAC = 90000000000000000.00;"));
    const WriterOutput out = t.run(QStringLiteral("DPF"), QStringLiteral("DPF0114S"));

    // Failed, unlike WithErrors, means the file is not produced at all. So there are no lines, and
    // the file is listed in notWritten.
    EXPECT_EQ(out.result.outcome, RunOutcome::Failed);
    // Only the opening of the message is fixed, so whatever text follows it does not break the
    // test.
    EXPECT_TRUE(out.result.error.startsWith(QStringLiteral(
        "Uma soma de valores passa do maior valor que o banco de dados da contabilidade comporta")))
        << out.result.error.toStdString();
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_EQ(out.result.notWritten, QStringList{QStringLiteral("DPF0114S.TXT")});
}

// An advance to a person whose name has 71 characters and whose post holds an ESC,
// of an amount beyond 14 digits, with a purpose longer than the 50 characters the
// file keeps of it (a cut of the layout: not logged). Advances 11, 12 and 13 cannot be
// written: their supplier, their budget line's organ, their budget line are missing.
const QString kHostileAdvances = kWriterTestBodies + QStringLiteral(
    "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '01', 'SECRETARIA DE ADMINISTRAÇÃO');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO) VALUES (1, 1, NULL, 'N', '02', '01');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF, MATRICULA, CARGO) VALUES "
    "(10, RPAD('SERVIDORA DE NOME LONGO ', 71, 'Y'), '02', '123.456.789-01', '1234', "
    "'AUXILIAR' || ASCII_CHAR(27) || 'ADMINISTRATIVO');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, PRODU) VALUES "
    "(1, 10, 1, '2014-01-10', 1234567890123.45, 'AD', 10, 'SF-10/2014', "
    "'SUPRIMENTO DE FUNDOS PARA DESPESAS DE PRONTO PAGAMENTO DA SECRETARIA');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO) VALUES (2, 1, NULL, 'N', '02', '09');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(2, 11, 1, '2014-01-11', 5.00, 'AD', 99, 'SF-11/2014');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(3, 12, 2, '2014-01-12', 6.00, 'AD', 10, 'SF-12/2014');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(4, 13, 77, '2014-02-13', 7.00, 'AD', 10, 'SF-13/2014');");

// Builds an error-3 log line (record not found) for a row left out of the file. Such rows have no
// line, so the sequence is always 0.
QString notFound(const QString& record, const QString& campo)
{
    return QStringLiteral("Registro:") + record
           + QStringLiteral(" Sequência:0 Erro:3 Descrição do Erro: Registro não Encontrado(Campo:") + campo
           + QLatin1Char(')');
}

TEST(HostileData, AdvanceLinesKeepTheirWidthAndNameWhatChanged)
{
    WriterTestRun t(kHostileAdvances);
    const WriterOutput out = t.run(QStringLiteral("SUP"), QStringLiteral("SUP0114"));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    // Record types '0' and '9' must be 240 wide and type '1' 301 wide, whatever was clamped or
    // cleaned in the advance line.
    ASSERT_GE(out.lines.size(), 3) << out.lines.join(QLatin1Char('\n')).toStdString();
    const QMap<QChar, int> widths = widthsByRecord(out.lines);
    EXPECT_EQ(widths.value(QLatin1Char('0')), 240);
    EXPECT_EQ(widths.value(QLatin1Char('1')), 301);
    EXPECT_EQ(widths.value(QLatin1Char('9')), 240);
    const QString one = QStringLiteral("1");
    // The three changes all fall on the one written line, sequence 2. The 68-character purpose cut
    // to 50 places is missing here because cutting it is part of the layout. The three left-out
    // advances follow in advance order with sequence 0.
    EXPECT_EQ(out.log, (QStringList{invalid(2, one, QStringLiteral("NOME COM MAIS DE 50 CARACTERES")),
                                    invalid(2, one, QStringLiteral("CARGO COM CARACTERE DE CONTROLE")),
                                    invalid(2, one, QStringLiteral("VALOR DO SUPRIMENTO FORA DO TAMANHO DO CAMPO")),
                                    notFound(one, QStringLiteral("FORNECEDOR DO EMPENHO 11 - EMPENHO FORA DO ARQUIVO")),
                                    notFound(one, QStringLiteral("ÓRGÃO DO EMPENHO 12 - EMPENHO FORA DO ARQUIVO")),
                                    notFound(one, QStringLiteral("FICHA DA DESPESA DO EMPENHO 13 - EMPENHO FORA DO ARQUIVO"))}));
}

// A participant whose kind code has two digits, one whose items add up beyond the
// range of any amount, one whose supplier is not registered.
const QString kHostileProcurement = kWriterTestBodies + QStringLiteral(
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'ACME', '10', '11.222.333/0001-81');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2, 'BETA', '01', '11.222.333/0001-81');"
    "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, DISCR, MODLIC, DATAE, DTPUB, VALOR, EMPRESA) VALUES "
    "(1, '2014/001', 'PP 001/2014', 'MATERIAL', 'PP01', '2014-01-10', '2014-01-12', 10.00, 1);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (1, 1);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (1, 2);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (1, 7);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 1, 1, 1, 100.00);")
    + [] {
          // Adds ten items for participant 2, each at the largest NUMERIC(18,2). Their sum, about
          // 1e17, cannot fit in any amount field.
          QString items;
          for (int item = 1; item <= 10; ++item)
              items += QStringLiteral("INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES "
                                      "(1, 2, %1, 1, 9999999999999999.99);").arg(item);
          return items;
      }();

TEST(HostileData, ParticipantLinesKeepTheirWidthAndNameWhatChangedOrWasLeftOut)
{
    WriterTestRun t(kHostileProcurement);
    const WriterOutput out = t.run(QStringLiteral("LIC"), QStringLiteral("LIC0114"));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    // Participant lines are those of record type '2'. Supplier 7 is not registered, so only
    // participants 1 and 2 have lines.
    QStringList participants;
    for (const QString& line : out.lines)
        if (line.startsWith(QLatin1Char('2')))
            participants.append(line);
    ASSERT_EQ(participants.size(), 2) << out.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(widthsByRecord(out.lines).value(QLatin1Char('2')), 0);
    // Kind at 38 (1), amount at 153 (14).
    EXPECT_EQ(participants[0].mid(38, 1), QStringLiteral("9"));
    EXPECT_EQ(participants[0].mid(153, 14), QStringLiteral("00000000010000"));
    EXPECT_EQ(participants[1].mid(38, 1), QStringLiteral("1"));
    // The items of participant 2 add up past any amount, and the field is clamped to fourteen 9s
    // rather than failing the run.
    EXPECT_EQ(participants[1].mid(153, 14), QString(14, QLatin1Char('9')));
    const QString two = QStringLiteral("2");
    // contains is used here rather than full equality, so other log lines from the LIC file do not
    // break the test. Sequences 3 and 4 are the two participant lines.
    EXPECT_TRUE(out.log.contains(invalid(3, two, QStringLiteral("TIPO DO DOCUMENTO FORA DO TAMANHO DO CAMPO"))))
        << out.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(out.log.contains(invalid(4, two, QStringLiteral("VALOR FORA DO TAMANHO DO CAMPO"))));
    EXPECT_TRUE(out.log.contains(
        notFound(two, QStringLiteral("FORNECEDOR 7 DO PARTICIPANTE DO PROCESSO 2014/001 - PARTICIPANTE FORA DO ARQUIVO"))));
}

// Agreement 2's only commitment has no registered supplier: the agreement has no line
// and is named in the log; agreement 1 is written as usual.
TEST(HostileData, AnAgreementWithoutAnyRegisteredSupplierIsNamed)
{
    WriterTestRun t(kWriterTestBodies + QStringLiteral(
        "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'ASSOCIAÇÃO', '01', '11.222.333/0001-81');"
        "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, FONCODIGO, VALOR, DATA) VALUES "
        "(1, 'CV-1/2014', 'ASSOCIAÇÃO', 'OBJETO 1', '001', 10.00, '2014-01-05');"
        "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, FONCODIGO, VALOR, DATA) VALUES "
        "(2, 'CV-2/2014', 'SEM FORNECEDOR', 'OBJETO 2', '001', 20.00, '2014-02-05');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONVENIO) VALUES "
        "(1, 1, 1, '2014-01-06', 10.00, 'OR', 1, 1);"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONVENIO) VALUES "
        "(2, 2, 1, '2014-02-06', 20.00, 'OR', 99, 2);"));
    // Agreement 2's only commitment points at supplier 99, which is not registered. So the A21
    // file holds three lines, with agreement 1's line at index 1.
    const WriterOutput out = t.run(QStringLiteral("A21"), QStringLiteral("A210114"));

    ASSERT_EQ(out.lines.size(), 3) << out.lines.join(QLatin1Char('\n')).toStdString();
    // The agreement line is found by its leading fields and process number "CV-1/2014". A trailing
    // blank follows the process number in the line.
    EXPECT_TRUE(out.lines[1].startsWith(QStringLiteral("1201401CV-1/2014 ")));
    EXPECT_EQ(out.log, QStringList{notFound(QStringLiteral("1"), QStringLiteral(
                           "FORNECEDOR DOS EMPENHOS DO CONVÊNIO CV-2/2014 - CONVÊNIO FORA DO ARQUIVO"))});
}

// A work whose code has seven digits and a contract whose code has five: more than
// the file's six and four places.
TEST(HostileData, WorkCodesLongerThanTheirPlacesKeepTheLineWidthAndAreLogged)
{
    // %1 fills both the work's code and its description, so one argument sets both.
    const QString work = QStringLiteral(
        "INSERT INTO TCEZQ_OBRA (CODIGO, EMPRESA, MES, ANO, DESCRICAO, CODCIDADE, FONTE1, VLR_FONTE1, FONTE2, "
        "VLR_FONTE2, FONTE3, VLR_FONTE3, VLRORCAMENTO) VALUES (%1, 1, '12', '2014', 'OBRA %1', '2513', '1', 1.00, "
        "'2', 0, '3', 0, 1.00);");
    const QString contract = QStringLiteral(
        "INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, MES, ANO, SERVICO, CNPJ, VALORCONTRATO, EXECUTADOEXERCICIO, "
        "AEXECUTAR, ISS, INSS) VALUES (%1, %2, '12', '2014', 'SERVIÇO', '11222333000181', 1.00, 0, 0, 0, 0);");
    // Two works, 7 and 1234567, and two contracts: 9 on work 7, and 12345 on work 1234567.
    WriterTestRun t(kWriterTestBodies + work.arg(7) + work.arg(1234567) + contract.arg(9).arg(7)
                    + contract.arg(12345).arg(1234567));
    const WriterOutput out = t.run(QStringLiteral("OBRAS"), QStringLiteral("OBRAS"), {}, 6);

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    ASSERT_EQ(out.lines.size(), 6) << out.lines.join(QLatin1Char('\n')).toStdString();
    const QMap<QChar, int> widths = widthsByRecord(out.lines);
    EXPECT_GT(widths.value(QLatin1Char('1')), 0);
    EXPECT_GT(widths.value(QLatin1Char('2')), 0);
    // The seven-digit work code 1234567 does not fit its six places from 1, so it is clamped to
    // "999999". It is logged at sequence 3.
    EXPECT_EQ(out.lines[2].mid(1, 6), QStringLiteral("999999"));
    // On the contract line, the five-digit code 12345 is clamped to "9999" in four places. The
    // work code 1234567 becomes "999999" in the next six. Together they give ten 9s from 1 and two
    // log lines at sequence 5.
    EXPECT_EQ(out.lines[4].mid(1, 10), QStringLiteral("9999999999"));
    EXPECT_EQ(out.log, (QStringList{invalid(3, QStringLiteral("1"), QStringLiteral("IDOBRA FORA DO TAMANHO DO CAMPO")),
                                    invalid(5, QStringLiteral("2"), QStringLiteral("IDSERVICO FORA DO TAMANHO DO CAMPO")),
                                    invalid(5, QStringLiteral("2"), QStringLiteral("IDOBRA FORA DO TAMANHO DO CAMPO"))}));
}

} // namespace
