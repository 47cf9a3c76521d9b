// The procurement file (LIC, court Annex 13) written through the real generation run on
// small accounting databases: whole lines of every record type, the error-log lines
// of every check, the entity filter, the item list and the statements it sends.
#include "FixtureDb.h"
#include "QtPrinters.h"
#include "WriterTestLines.h"
#include "ReferenceRun.h"
#include "WriterTestRun.h"

#include "generation/RunContext.h"
#include "app/SqlQuery.h"
#include "generation/writers/ItemRuns.h"
#include "generation/writers/ProcurementWriter.h"

#include <gtest/gtest.h>

#include <utility>

using namespace tcezq;
using namespace tcezq::test;

namespace {

using writertest::blanks;
using writertest::pad;
using writertest::seq;

// ---------------------------------------------------------------------------------
// Data: bimester 1 of 2014.

// Suppliers: 1 company, 2 person, 3 company without a tax number, 4 with a kind code
// that is not a number, 5 without a kind code.
const QString kSuppliers = QStringLiteral(
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'ACME COMERCIO LTDA', '01', '11.222.333/0001-81');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2, 'JOSÉ DA SILVA', '02', '123.456.789-01');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (3, 'CONSTRUTORA SEM CNPJ', '01', NULL);"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (4, 'TIPO TROCADO LTDA', 'J1', '99.888.777/0001-66');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (5, 'SEM TIPO', NULL, '12345678000199');");

// The object is 156 characters long (36 of text plus 120 X), more than the 150-wide object field,
// so procedure1 expects only its first 145 characters followed by five blanks.
QString longObject()
{
    return QStringLiteral("AQUISIÇÃO DE MATERIAL DE EXPEDIENTE ") + QString(120, QLatin1Char('X'));
}

// Procedure 1 (prefeitura, pregão): three participants (items 1-3;5;7-8, items 4;9,
// none), two contracts signed in the bimester with their amendments, a third signed
// in March. Procedure 2 (câmara, a modality without a court code, no process, no
// publication): a participant with a kind code that is not a number and a contract
// under another process with its dates missing. Procedures 3 (March) and 4 (2013)
// are outside the bimester.
QString procedures()
{
    // The won values are the sums of VATO1 over a participant's rows with SUBEM 1. Supplier 1 in
    // procedure 1 gets 100+200+300+50.50+10+0.25 = 660.75, with item 4 left out. Supplier 2 gets
    // 40+9.99 = 49.99, and supplier 3 gets nothing. Contracts point at procedures through
    // CADLICITACAO: NUMLIC 501 names procedure 1 and 502 names procedure 2, while NPROLI holds the
    // contract's own process.
    return QStringLiteral(
               "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, RECIBO_TCE_ZQ, DISCR, MODLIC, DATAE, DTPUB, VALOR, "
               "EMPRESA) VALUES (1, '2014/001', 'PP 001/2014', '14000000001', '")
           + longObject()
           + QStringLiteral(
               "', 'PP01', '2014-01-10', '2014-01-12', 1234567.89, 1);"
               "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, RECIBO_TCE_ZQ, DISCR, MODLIC, DATAE, DTPUB, VALOR, "
               "EMPRESA) VALUES (2, NULL, 'RD 002/2014', NULL, 'REFORMA DO PLENÁRIO', 'RDC1', '2014-02-05', NULL, "
               "98765432101.23, 2);"
               "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, DISCR, MODLIC, DATAE, DTPUB, VALOR, EMPRESA) VALUES "
               "(3, '2014/003', 'TP 003/2014', 'MARÇO', 'TOM3', '2014-03-02', '2014-03-03', 10.00, 1);"
               "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, DISCR, MODLIC, DATAE, DTPUB, VALOR, EMPRESA) VALUES "
               "(4, '2013/090', 'CC 090/2013', 'ANO ANTERIOR', 'CCO2', '2013-01-15', '2013-01-16', 10.00, 1);"
               "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (501, 1, '2014/001');"
               "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (502, 2, NULL);"
               "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (1, 1);"
               "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (1, 2);"
               "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (1, 3);"
               "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (2, 4);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 1, 1, 1, 100.00);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 1, 2, 1, 200.00);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 1, 3, 1, 300.00);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 1, 4, 0, 999.00);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 1, 5, 1, 50.50);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 1, 7, 1, 10.00);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 1, 8, 1, 0.25);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 2, 4, 1, 40.00);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 2, 9, 1, 9.99);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (1, 3, 1, 0, 120.00);"
               "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (2, 4, 1, 1, 700.00);"
               "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
               "VALUES ('CT-001/2014', 1, 501, '2014/001', 'PREGÃO PRESENCIAL', 660.75, '2014-01-20', '2015-01-19', "
               "'2014-01-20', '2014-01-22');"
               "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
               "VALUES ('CT-002/2014', 2, 501, '2014/001', 'PREGÃO PRESENCIAL', 49.99, '2014-02-03', '2014-12-31', "
               "'2014-02-03', '2014-02-04');"
               "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
               "VALUES ('CT-009/2014', 1, 501, '2014/001', 'PREGÃO PRESENCIAL', 5.00, '2014-03-10', '2014-12-31', "
               "'2014-03-10', '2014-03-11');"
               "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
               "VALUES ('CT-003/2014', 3, 502, '2014/777', 'RDC', 700.00, NULL, NULL, '2014-02-10', NULL);"
               "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
               "('CT-001/2014', '1º TERMO ADITIVO', 'PRORROGAÇÃO DO PRAZO', 0.00, '2014-02-20', '2015-07-19');"
               "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
               "('CT-001/2014', '2º TERMO ADITIVO', 'ACRÉSCIMO DE 25%', 165.19, '2014-05-02', '2015-07-19');"
               "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
               "('CT-002/2014', '1º TERMO ADITIVO', 'REEQUILÍBRIO', 2.50, NULL, NULL);");
}

// Dispensation contracts: one with an amendment, one without a process, one signed
// in March; a contract of another modality is no dispensation.
const QString kDispensations = QStringLiteral(
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
    "VALUES ('DL-001/2014', 5, NULL, '2014/600', 'DISPENSA DE LICITAÇÃO', 1500.00, '2014-02-14', '2014-08-13', "
    "'2014-02-14', '2014-02-15');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
    "VALUES ('DL-002/2014', 1, NULL, NULL, 'DISPENSA DE LICITAÇÃO', 80.00, '2014-01-05', '2014-03-04', "
    "'2014-01-05', '2014-01-06');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
    "VALUES ('DL-003/2014', 1, NULL, '2014/603', 'DISPENSA DE LICITAÇÃO', 80.00, '2014-03-05', '2014-04-04', "
    "'2014-03-05', '2014-03-06');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
    "VALUES ('IN-001/2014', 1, NULL, '2014/650', 'INEXIGIBILIDADE', 80.00, '2014-01-05', '2014-03-04', "
    "'2014-01-05', '2014-01-06');"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
    "('DL-001/2014', '1º TERMO', 'SUPRESSÃO', -100.00, '2014-02-20', '2014-08-13');");

// ---------------------------------------------------------------------------------
// Expected lines, field by field.

QString header(const QString& bim, const QString& code, const QString& name)
{
    // Record type 0: year, two-digit bimester, the fixed text the test run yields, the four-digit
    // entity code, the name padded to 100, 100 blanks and sequence 1. The first test checks that
    // the line is 250 characters wide.
    return QStringLiteral("0LICITACAO 2014") + bim + QStringLiteral("O09:07:4505/03/2014") + code + pad(name, 100)
           + blanks(100) + seq(1);
}

// The trailer carries its own sequence number, one past the last record. In the full bimester that
// is 17: the header at 1, records 2 to 16, the trailer at 17.
QString trailer(int n)
{
    return writertest::trailerWith(239, n);
}

// Paired with code 0101 in the header, and the câmara below with 0202.
const QString kPrefeitura = QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO");
const QString kCamara = QStringLiteral("CÂMARA MUNICIPAL DE VALE QUIETO");

// Record type 1: process in 30, a blank, PROCLIC in 30, object in 150, the modality code, opening
// and publication dates as dd/MM/yyyy, the receipt in 11 and the value in 14 digits without a
// point. 1234567.89 becomes 00000123456789.
QString procedure1(int n)
{
    return QStringLiteral("1012014") + pad(QStringLiteral("2014/001"), 30) + QStringLiteral(" ")
           + pad(QStringLiteral("PP 001/2014"), 30) + pad(longObject().left(145), 150) + QStringLiteral("0606")
           + QStringLiteral("10/01/2014") + QStringLiteral("12/01/2014") + QStringLiteral("14000000001")
           + QStringLiteral("00000123456789") + blanks(14) + seq(n);
}

// Modality outside the table: blanks, no error. Missing publication date: blanks.
// A value beyond ten thousand million keeps its cents.
QString procedure2(int n)
{
    // Each missing field of procedure 2 takes blanks of its width: the NULL process (30), the
    // modality RDC1 (4), DTPUB (10) and the receipt (11). Only the process and the publication
    // date are logged. 98765432101.23 becomes 09876543210123.
    return QStringLiteral("1012014") + blanks(30) + QStringLiteral(" ") + pad(QStringLiteral("RD 002/2014"), 30)
           + pad(QStringLiteral("REFORMA DO PLENÁRIO"), 150) + blanks(4) + QStringLiteral("05/02/2014") + blanks(10)
           + blanks(11) + QStringLiteral("09876543210123") + blanks(14) + seq(n);
}

// Record type 2. The document keeps only the supplier's digits, so 11.222.333/0001-81 becomes
// 11222333000181. Kind is one character. The item list and value come from the participant's won
// CADPRO rows, and 94 blanks close the line.
QString participant(const QString& process, const QString& kind, const QString& document, const QString& name,
                    const QString& items, const QString& value, int n)
{
    return QStringLiteral("2012014") + pad(process, 30) + QStringLiteral(" ") + kind + pad(document, 14) + pad(name, 50)
           + pad(items, 50) + value + blanks(94) + seq(n);
}

// Record type 3. The 40 date characters are four dd/MM/yyyy dates in the order VIGENI, VIGENF,
// DTASSI, DTPUBL. For CT-001 that is 20/01/2014, 19/01/2015, 20/01/2014, 22/01/2014.
QString contract(const QString& document, const QString& process, const QString& code, const QString& value,
                 const QString& dates, int n)
{
    return QStringLiteral("3012014") + pad(document, 14) + pad(process, 30) + QStringLiteral(" ") + pad(code, 30)
           + value + dates + blanks(145) + seq(n);
}

// Record type 4. The dates are DTLAN, DATAENCERRAMENTO, then DTLAN twice more, as the CT-001
// amendments show. A negative value spends the first of its 14 places on the sign: -100.00 becomes
// -0000000010000.
QString amendment(const QString& code, const QString& term, const QString& object, const QString& value,
                  const QString& dates, int n)
{
    return QStringLiteral("4012014") + pad(code, 30) + QStringLiteral(" ") + pad(term, 16) + pad(object, 150)
           + QStringLiteral("00") + value + dates + blanks(7) + seq(n);
}

// Error 1 is an empty field; any other number uses the invalid-information text, for example error
// 4 for the supplier kind J1.
QString logLine(int reg, int n, const QString& campo, int erro = 1)
{
    const QString what = erro == 1 ? QStringLiteral("Campo Vazio") : QStringLiteral("Informação do Registro Inválida");
    return QStringLiteral("Registro:%1 Sequência:%2 Erro:%3 Descrição do Erro: ").arg(reg).arg(n).arg(erro) + what
           + QStringLiteral("(Campo:") + campo + QLatin1Char(')');
}

// The lines of bimester 1 after the procedures of the given entity.
QStringList dispensationLines(int first)
{
    // first is the sequence number of the first of these three lines. DL-003 is signed in March
    // and IN-001 is of another modality, so neither appears. DL-002 has no NPROLI, so its process
    // field is 30 blanks.
    return {
        contract(QStringLiteral("12345678000199"), QStringLiteral("2014/600"), QStringLiteral("DL-001/2014"),
                 QStringLiteral("00000000150000"), QStringLiteral("14/02/201413/08/201414/02/201415/02/2014"), first),
        amendment(QStringLiteral("DL-001/2014"), QStringLiteral("1º TERMO"), QStringLiteral("SUPRESSÃO"),
                  QStringLiteral("-0000000010000"), QStringLiteral("20/02/201413/08/201420/02/201420/02/2014"),
                  first + 1),
        contract(QStringLiteral("11222333000181"), QString(), QStringLiteral("DL-002/2014"),
                 QStringLiteral("00000000008000"), QStringLiteral("05/01/201404/03/201405/01/201406/01/2014"),
                 first + 2),
    };
}

// ---------------------------------------------------------------------------------

TEST(ProcurementWriter, WritesEveryRecordOfTheBimesterAndLogsEveryCheck)
{
    // The fixture is the plain concatenation of the SQL scripts, so suppliers must be inserted
    // before the procedures that name them.
    WriterTestRun t(kWriterTestBodies + kSuppliers + procedures() + kDispensations);
    // Runs with the default scope and bimester, which the header shows as entity 0101 and bimester
    // 01.
    const WriterOutput out = t.run(QStringLiteral("LIC"), QStringLiteral("LIC0114"));

    // The run still writes every line when checks fail; the log entries below make the outcome
    // WithErrors rather than a failure.
    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    // Every line of the file must end in CR LF.
    EXPECT_TRUE(out.crLfOnly);
    QStringList expected{
        header(QStringLiteral("01"), QStringLiteral("0101"), kPrefeitura),
        procedure1(2),
        participant(QStringLiteral("2014/001"), QStringLiteral("1"), QStringLiteral("11222333000181"),
                    QStringLiteral("ACME COMERCIO LTDA"), QStringLiteral("1-3;5;7-8"), QStringLiteral("00000000066075"),
                    3),
        participant(QStringLiteral("2014/001"), QStringLiteral("2"), QStringLiteral("12345678901"),
                    QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("4;9"), QStringLiteral("00000000004999"), 4),
        // A participant without items (nor a tax number).
        participant(QStringLiteral("2014/001"), QStringLiteral("1"), QString(), QStringLiteral("CONSTRUTORA SEM CNPJ"),
                    QStringLiteral("0"), QStringLiteral("00000000000000"), 5),
        // The two contracts signed in the bimester, each followed by its amendments
        // (all of them, whatever their date); the one signed in March stays out.
        contract(QStringLiteral("11222333000181"), QStringLiteral("2014/001"), QStringLiteral("CT-001/2014"),
                 QStringLiteral("00000000066075"), QStringLiteral("20/01/201419/01/201520/01/201422/01/2014"), 6),
        amendment(QStringLiteral("CT-001/2014"), QStringLiteral("1º TERMO ADITIVO"),
                  QStringLiteral("PRORROGAÇÃO DO PRAZO"), QStringLiteral("00000000000000"),
                  QStringLiteral("20/02/201419/07/201520/02/201420/02/2014"), 7),
        amendment(QStringLiteral("CT-001/2014"), QStringLiteral("2º TERMO ADITIVO"), QStringLiteral("ACRÉSCIMO DE 25%"),
                  QStringLiteral("00000000016519"), QStringLiteral("02/05/201419/07/201502/05/201402/05/2014"), 8),
        contract(QStringLiteral("12345678901"), QStringLiteral("2014/001"), QStringLiteral("CT-002/2014"),
                 QStringLiteral("00000000004999"), QStringLiteral("03/02/201431/12/201403/02/201404/02/2014"), 9),
        // Missing dates are blanks of their width.
        amendment(QStringLiteral("CT-002/2014"), QStringLiteral("1º TERMO ADITIVO"), QStringLiteral("REEQUILÍBRIO"),
                  QStringLiteral("00000000000250"), blanks(40), 10),
        procedure2(11),
        // A kind code that is not a number is written from its digits.
        participant(QString(), QStringLiteral("1"), QStringLiteral("99888777000166"), QStringLiteral("TIPO TROCADO LTDA"),
                    QStringLiteral("1"), QStringLiteral("00000000070000"), 12),
        // The procedure has no process: the contract takes its own.
        contract(QString(), QStringLiteral("2014/777"), QStringLiteral("CT-003/2014"), QStringLiteral("00000000070000"),
                 blanks(20) + QStringLiteral("10/02/2014") + blanks(10), 13),
    };
    // Dispensation contracts follow all procedures and continue the same sequence, from 14.
    expected += dispensationLines(14);
    expected << trailer(17);

    // ASSERT stops the test before the loop below can index past the shorter list, and it prints
    // the whole output so a missing or extra line is visible.
    ASSERT_EQ(out.lines.size(), expected.size()) << out.lines.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(out.lines[i], expected[i]) << "line " << i + 1;
    // Widths keyed by the record type in the first character. widths.value gives 0 for any other
    // character, so a line of unexpected type fails the size check.
    const QHash<QChar, int> widths{{u'0', 250}, {u'1', 291}, {u'2', 271}, {u'3', 291}, {u'4', 277}, {u'9', 250}};
    for (int i = 0; i < out.lines.size(); ++i)
        EXPECT_EQ(out.lines[i].size(), widths.value(out.lines[i].at(0))) << "line " << i + 1;

    // Log entries follow the sequence of the records they belong to. The missing receipt number
    // and the modality without a code are not logged. In the process mismatch text, the
    // procedure's empty process is shown padded between PROCESSO and DA LICITAÇÃO. Sequence 16 is
    // DL-002, which has no process.
    EXPECT_EQ(out.log, (QStringList{
                           logLine(2, 5, QStringLiteral("DOCUMENTO")),
                           logLine(4, 10, QStringLiteral("DATA INICIAL")),
                           logLine(4, 10, QStringLiteral("DATA FINAL")),
                           logLine(1, 11, QStringLiteral("PROCESSO")),
                           logLine(1, 11, QStringLiteral("DATA DE PUBLICAÇÃO")),
                           logLine(2, 12, QStringLiteral("PROCESSO")),
                           logLine(2, 12, QStringLiteral("TIPO DO DOCUMENTO J1 DO PARTICIPANTE 4"), 4),
                           logLine(3, 13, QStringLiteral("PROCESSO 2014/777 DO CONTRATO DIFERENTE DO PROCESSO   DA "
                                                         "LICITAÇÃO ")),
                           logLine(3, 13, QStringLiteral("DOCUMENTO")),
                           logLine(3, 13, QStringLiteral("INICIO DA VIGENCIA")),
                           logLine(3, 13, QStringLiteral("FINAL DA VIGENCIA")),
                           logLine(3, 13, QStringLiteral("DATA DE PUBLICACAO")),
                           logLine(3, 16, QStringLiteral("PROCESSO")),
                       }));
}

// One entity: its procedures only; the dispensation contracts of every entity.
TEST(ProcurementWriter, FiltersOnlyTheProceduresByEntity)
{
    // Same data as the first test, so only the scope of the run changes the output.
    WriterTestRun t(kWriterTestBodies + kSuppliers + procedures() + kDispensations);
    // The entity text begins with its code 0002, and the header shows the câmara as 0202.
    const WriterOutput camara = t.run(QStringLiteral("LIC"), QStringLiteral("LIC0114"),
                                      entityScope(QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO")));
    // The sequence restarts for the smaller file, so procedure 2 is record 2 here instead of 11.
    QStringList expected{header(QStringLiteral("01"), QStringLiteral("0202"), kCamara), procedure2(2)};
    expected << participant(QString(), QStringLiteral("1"), QStringLiteral("99888777000166"),
                            QStringLiteral("TIPO TROCADO LTDA"), QStringLiteral("1"), QStringLiteral("00000000070000"), 3);
    expected << contract(QString(), QStringLiteral("2014/777"), QStringLiteral("CT-003/2014"),
                         QStringLiteral("00000000070000"), blanks(20) + QStringLiteral("10/02/2014") + blanks(10), 4);
    // Dispensations are not filtered by entity: all three lines appear, and DL-002 belongs to the
    // prefeitura's supplier.
    expected += dispensationLines(5);
    // Header, procedure 2, its participant, its contract, three dispensation lines, so the trailer
    // is 8.
    expected << trailer(8);
    EXPECT_EQ(camara.lines, expected);

    // A fund takes every procedure, as the consolidated body does.
    const WriterOutput fund = t.run(QStringLiteral("LIC"), QStringLiteral("LIC0114"), fundScope(QStringLiteral("10")));
    ASSERT_EQ(fund.lines.size(), 17);
    // Index 1 is procedure 1 and index 10 is procedure 2, the same places as in the first test.
    EXPECT_EQ(fund.lines[1], procedure1(2));
    EXPECT_EQ(fund.lines[10], procedure2(11));
}

TEST(ProcurementWriter, ABimesterWithoutProceduresOrDispensationsHasHeaderAndTrailerOnly)
{
    WriterTestRun t(kWriterTestBodies + kSuppliers + procedures() + kDispensations);
    // Bimester 3 holds no procedure, contract or dispensation of this data. The amendment of
    // CT-001 dated May is not enough, because amendments come only under a contract written in the
    // bimester.
    const WriterOutput out = t.run(QStringLiteral("LIC"), QStringLiteral("LIC0314"), {}, 3);
    // With nothing checked and nothing logged, the outcome is Success and no log file is created.
    EXPECT_EQ(out.result.outcome, RunOutcome::Success);
    EXPECT_FALSE(out.logExists);
    EXPECT_EQ(out.lines, (QStringList{header(QStringLiteral("03"), QStringLiteral("0101"), kPrefeitura), trailer(2)}));
}

// Every scope and bimester of this data, as the per-procedure queries write it.
TEST(ProcurementWriter, AgreesWithThePerProcedureQueries)
{
    // Covers the scopes and bimesters the field-by-field tests above do not spell out.
    expectSameAsReference(kWriterTestBodies + kSuppliers + procedures() + kDispensations, {QStringLiteral("LIC")});
}

// Keys and orders the one-pass reading must keep, rows stored out of the order of
// their keys: procedures 30, 10, 20 (bimester 1; 20 of the câmara), 40 (March) and
// 50 (November, no participant, no contract); participants of 10 stored 5, 99 (no
// supplier registered: named, its items skipped), 2, with items stored 3, 1, 2 and
// one not won; procedure 10 reached through two procurement numbers (601, 602), its
// contracts stored between those of 30; contract codes with trailing blanks and an
// empty one whose amendments name them with and without blanks, amendments stored
// out of term order; a contract whose procurement number names no procedure; a
// dispensation contract that is also a contract of procedure 10.
const QString kAwkwardProcurement = QStringLiteral(
    "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, DISCR, MODLIC, DATAE, DTPUB, VALOR, EMPRESA) VALUES "
    "(30, '2014/030', 'PP 30', 'TRINTA', 'PP01', '2014-01-30', '2014-01-31', 30.00, 1);"
    "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, DISCR, MODLIC, DATAE, DTPUB, VALOR, EMPRESA) VALUES "
    "(10, '2014/010', 'PP 10', 'DEZ', 'CON4', '2014-02-10', '2014-02-11', 10.00, 1);"
    "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, DISCR, MODLIC, DATAE, DTPUB, VALOR, EMPRESA) VALUES "
    "(20, '', 'TP 20', 'VINTE', 'TOM3', '2014-01-20', NULL, 20.00, 2);"
    "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, DISCR, MODLIC, DATAE, DTPUB, VALOR, EMPRESA) VALUES "
    "(40, '2014/040', 'CC 40', 'QUARENTA', 'CCO2', '2014-03-04', '2014-03-05', 40.00, 1);"
    "INSERT INTO CADLIC (NUMLIC, PROCESSO, PROCLIC, DISCR, MODLIC, DATAE, DTPUB, VALOR, EMPRESA) VALUES "
    "(50, '2014/050', 'LE 50', 'CINQUENTA', 'LE10', '2014-11-05', '2014-11-06', 50.00, 2);"
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (602, 10, '2014/010');"
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (603, 30, '2014/030');"
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (601, 10, '2014/010');"
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (604, 40, '2014/040');"
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (609, NULL, NULL);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (30, 1);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (10, 5);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (10, 99);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (10, 2);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (20, 1);"
    "INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (40, 2);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (10, 5, 3, 1, 3.00);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (10, 5, 1, 1, 1.00);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (10, 99, 4, 1, 4.00);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (10, 5, 2, 1, 2.00);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (10, 5, 6, 0, 6.00);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (10, 2, 6, 1, 6.50);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (30, 1, 1, 1, 0.10);"
    "INSERT INTO CADPRO (NUMLIC, CODIF, ITEM, SUBEM, VATO1) VALUES (40, 2, 8, 1, 8.00);"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-B', 1, 602, '2014/010', 'CONCORRÊNCIA', 2.00, '2014-02-12', '2014-12-31', '2014-02-12', '2014-02-13');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-A ', 2, 603, '2014/999', 'PREGÃO', 1.00, '2014-02-01', '2014-12-31', '2014-02-01', '2014-02-02');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('', 99, 601, NULL, 'DISPENSA DE LICITAÇÃO', 3.00, '2014-02-14', NULL, '2014-02-14', '2014-02-15');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-D', 1, 603, '2014/030', 'PREGÃO', 4.00, '2014-11-01', '2015-10-31', '2014-11-01', '2014-11-02');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-E', 5, 604, '2014/040', 'CONVITE', 5.00, '2014-03-20', '2014-12-31', '2014-03-20', '2014-03-21');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-F', 5, 609, '2014/777', 'CONVITE', 6.00, '2014-01-20', '2014-12-31', '2014-01-20', '2014-01-21');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('DL-9', 2, NULL, '2014/909', 'DISPENSA DE LICITAÇÃO', 9.00, '2014-01-09', '2014-06-30', '2014-01-09', "
    "'2014-01-10');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, NUMLIC, NPROLI, MODALI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('DL-1', 1, NULL, '2014/901', 'DISPENSA DE LICITAÇÃO', 1.00, '2014-12-01', '2014-12-31', '2014-12-01', "
    "'2014-12-02');"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
    "('CT-B', '2', 'SEGUNDO', 0.20, '2014-05-01', '2015-05-01');"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
    "('CT-A', '1', 'DO A SEM BRANCO', 0.10, '2014-04-01', NULL);"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
    "('CT-B', '1', 'PRIMEIRO', 0.10, '2014-03-01', '2015-03-01');"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
    "('  ', '1', 'DO VAZIO', 0.30, NULL, '2014-09-01');"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
    "('DL-9 ', '3', 'DISPENSA', -0.90, '2014-02-09', '2014-06-30');"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) VALUES "
    "('DL-9', '1', 'DISPENSA', 0.90, '2014-01-29', '2014-06-30');");

// No lines are written out here: any difference in how keys with blanks, unordered rows or
// duplicate procurement numbers are matched shows up as a byte difference from the reference run.
TEST(ProcurementWriter, AwkwardKeysAndOrdersGiveThePerProcedureBytes)
{
    // The awkward data replaces procedures() and kDispensations, so the supplier numbers refer to
    // kSuppliers, and supplier 99 has no row there.
    expectSameAsReference(kWriterTestBodies + kSuppliers + kAwkwardProcurement, {QStringLiteral("LIC")});
}

// Keeps every call of the two file-bar setters in the order made; NoProgress supplies the rest.
class RecordingProgress : public NoProgress {
public:
    // Each maximum passed to setFileRange, including the reset to 0.
    QList<int> ranges;
    // Each value passed to setFileValue, including the reset value 0.
    QList<int> values;
    void setFileRange(int maximum) override { ranges << maximum; }
    void setFileValue(int value) override { values << value; }
};

// The bar runs from the header through each procedure to the trailer.
TEST(ProcurementWriter, ProgressRunsThroughEachProcedure)
{
    // The awkward data has three procedures in bimester 1 (30, 10, 20); 40 and 50 fall outside it.
    WriterTestRun t(kWriterTestBodies + kSuppliers + kAwkwardProcurement);
    RecordingProgress progress;
    // The progress overload takes the writer names as a list, with the default scope and bimester.
    const WriterOutput out = t.run(QStringList{QStringLiteral("LIC")}, QStringLiteral("LIC0114"), progress);
    // The run resets the bar (range 0, value 0); procedures 30, 10 and 20 follow.
    EXPECT_EQ(progress.ranges, (QList<int>{0, 5}));
    // mid(1) skips the reset value, leaving one value per step from 0 up to the range of 5.
    EXPECT_EQ(progress.values.mid(1), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(out.lines.size(), 21); // header, 19 lines of the three procedures and the dispensations, trailer
}

// One item-list case: a label for the failure message, item numbers in ascending order, and the
// expected list.
struct RunsCase {
    const char* name;
    QList<int> items;
    const char* list;
};

// itemRuns joins consecutive numbers into first-last, separates groups with semicolons and writes
// 0 for no items. A pair also becomes a run, as 1-2 shows.
TEST(ProcurementWriter, ItemListJoinsRunsOfConsecutiveItems)
{
    const RunsCase cases[] = {
        {"none", {}, "0"},
        {"one", {7}, "7"},
        {"one run", {1, 2, 3}, "1-3"},
        {"runs and singles", {1, 2, 3, 5, 7, 8}, "1-3;5;7-8"},
        {"two singles", {4, 9}, "4;9"},
        {"single then run", {2, 4, 5}, "2;4-5"},
        {"run then run", {1, 2, 10, 11, 12}, "1-2;10-12"},
    };
    // The case name labels any failing comparison.
    for (const RunsCase& c : cases)
        EXPECT_EQ(itemRuns(c.items), QString::fromLatin1(c.list)) << c.name;
}


// Every statement the writer lists for the query catalogue prepares and runs on the
// schema, for each scope.
void expectStatementsRun(const QString& data, QList<NamedSql> (*statements)(const RunContext&))
{
    // One database serves all three scopes, since the statements are only read from.
    FixtureDb db(data);
    // Two entity scopes, 0 and 1, and one fund scope with entity 1; fundCode 10 is set in every
    // case.
    for (const auto& [fund, empresa] : {std::pair{false, "0"}, std::pair{false, "1"}, std::pair{true, "1"}}) {
        RunContext c;
        c.db = db.db();
        c.year = QStringLiteral("2014");
        // Bimester 1 of 2014, the period of the test data.
        c.period = Period::of(1, 2014);
        c.entity = QString::fromLatin1(empresa);
        c.fundScope = fund;
        c.fundCode = QStringLiteral("10");
        for (const NamedSql& s : statements(c)) {
            // Names the statement and its scope in any failure below.
            SCOPED_TRACE(s.name.toStdString() + (fund ? " (fund)" : " (entity ") + empresa + ")");
            // The placeholder count must equal the bound values. This counts every question mark
            // in the text, inside literals too.
            EXPECT_EQ(s.sql.text.count(QLatin1Char('?')), s.sql.values.size());
            // Running each statement against the fixture schema shows that its tables and columns
            // exist and its values bind; rows returned are not checked.
            EXPECT_NO_THROW(SqlQuery(c.db, s.sql.text).exec(s.sql.values));
        }
    }
}

TEST(ProcurementWriter, TheStatementsItListsRunForEveryScope)
{
    // The writer's own statements function is passed, so the statements tested are exactly those
    // it lists for the catalogue.
    expectStatementsRun(kWriterTestBodies + kSuppliers + procedures() + kDispensations, ProcurementWriter::statements);
}

} // namespace
