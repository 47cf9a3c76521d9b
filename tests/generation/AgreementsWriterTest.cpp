// The agreements file (A21, court Annex 21) written through the real generation run on
// small accounting databases: whole lines of every record type, the identifiers that
// link transfers and amendments to their agreement, missing dates, the bimester's
// months and the scope that does not reach these queries.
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

const QString kPrefeitura = QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO");
const QString kCamara = QStringLiteral("CÂMARA MUNICIPAL DE VALE QUIETO");
const QString kZero = QStringLiteral("00000000000000");

QString header(const QString& bim, const QString& code, const QString& name)
{
    return QStringLiteral("0ANEXO21   2014") + bim + QStringLiteral("O09:07:4505/03/2014") + code + pad(name, 100)
           + blanks(100) + seq(1);
}

QString trailer(int n)
{
    return writertest::trailerWith(239, n);
}

// Agreements of 2014: "002/2014" signed in January and "001/2014" in February (so the
// second in date is the first in process order), "003/2014" in March, "004/2014" in
// February whose commitment's creditor is not registered (so it has transfers but no
// agreement line, and is named in the log), "005/2014" in December. Agreement 2 belongs to the council and has
// no end of validity nor publication date.
const QString kAgreements = QStringLiteral(
    "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, FONCODIGO, VALOR, DATA, DTVENC, DTPUB, CONTA, BALCO, "
    "EMPRESA) VALUES (1, '002/2014', 'CONV 12/2014 - MINISTÉRIO DAS CIDADES', 'PAVIMENTAÇÃO DE VIAS', '192', "
    "150000.00, '2014-01-10', '2015-07-10', '2014-01-20', '58.400-5', '3.1.1.1.1.01.05', 1);"
    "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, FONCODIGO, VALOR, DATA, DTVENC, DTPUB, CONTA, BALCO, "
    "EMPRESA) VALUES (2, '001/2014', 'CONV 7/2014 - FNDE', 'CONSTRUÇÃO DE CRECHE', '193', 12345678901.23, "
    "'2014-02-05', NULL, NULL, '58.401-3', NULL, 2);"
    "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, FONCODIGO, VALOR, DATA, DTVENC, DTPUB, CONTA, BALCO, "
    "EMPRESA) VALUES (3, '003/2014', 'CONV 9/2014', 'MARÇO', '192', 10.00, '2014-03-01', NULL, NULL, NULL, NULL, 1);"
    "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, FONCODIGO, VALOR, DATA, DTVENC, DTPUB, CONTA, BALCO, "
    "EMPRESA) VALUES (4, '004/2014', 'CONV 10/2014', 'QUADRA', '192', 80.00, '2014-02-20', '2014-12-31', NULL, "
    "'58.402-1', '311110105', 1);"
    "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, FONCODIGO, VALOR, DATA, DTVENC, DTPUB, CONTA, BALCO, "
    "EMPRESA) VALUES (5, '005/2014', 'CONV 20/2014', 'ESTRADAS', '192', 500.00, '2014-12-01', '2015-12-01', "
    "'2014-12-05', '58.403-0', '311110105', 1);"
    // Accounts rendered: agreement 1 twice (the first by date counts), the others never.
    "INSERT INTO CADCONVQUITADO (ID, CONVENIO, DTLAN, VALOR) VALUES (1, 1, '2014-03-10', 500.00);"
    "INSERT INTO CADCONVQUITADO (ID, CONVENIO, DTLAN, VALOR) VALUES (2, 1, '2014-02-01', 250.00);"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'CONSTRUTORA A', '01', '11.222.333/0001-81');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2, 'CONSTRUTORA B', '01', NULL);"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-01', 1, '2014-01-15', '2014-12-31', '2014-01-14', NULL);"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-02', 2, '2014-02-10', '2015-02-10', '2014-02-09', '2014-02-11');"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-03', 1, '2014-03-02', NULL, NULL, NULL);"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-04', 99, '2014-02-21', NULL, NULL, NULL);"
    "INSERT INTO CONTRATOS (CODIGO, CODIF, VIGENI, VIGENF, DTASSI, DTPUBL) VALUES "
    "('CT-05', 1, '2014-12-02', '2015-06-02', '2014-12-02', '2014-12-03');"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR) VALUES "
    "('CT-01', '1º TERMO', 'PRORROGAÇÃO DE PRAZO', 1000.00);"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR) VALUES "
    "('CT-04', '1º TERMO', 'ACRÉSCIMO', 20.50);"
    "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR) VALUES "
    "('CT-05', '1º TERMO', 'REEQUILÍBRIO', 5.00);"
    // Commitments: agreement 1 twice on its contract on the same day and once without
    // a contract; agreement 2 on its contract; 3, 4 and 5 on theirs.
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONTRATO, CONVENIO) VALUES "
    "(10, 10, 1, '2014-01-15', 100.00, 'GL', 1, 'CT-01', 1);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONTRATO, CONVENIO) VALUES "
    "(11, 11, 1, '2014-01-15', 200.00, 'GL', 1, 'CT-01', 1);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONTRATO, CONVENIO) VALUES "
    "(12, 12, 1, '2014-01-20', 300.00, 'OR', 1, NULL, 1);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONTRATO, CONVENIO) VALUES "
    "(20, 20, 1, '2014-02-10', 100.00, 'GL', 2, 'CT-02', 2);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONTRATO, CONVENIO) VALUES "
    "(30, 30, 1, '2014-03-02', 100.00, 'GL', 1, 'CT-03', 3);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONTRATO, CONVENIO) VALUES "
    "(40, 40, 1, '2014-02-21', 100.00, 'GL', 99, 'CT-04', 4);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, CONTRATO, CONVENIO) VALUES "
    "(50, 50, 1, '2014-12-02', 100.00, 'GL', 1, 'CT-05', 5);");

const QString kData = kWriterTestBodies + kAgreements;

// The lines of bimester 1, whatever the scope (the header aside).
QStringList firstBimester()
{
    const QString lead = QStringLiteral("2014") + QStringLiteral("01");
    return {
        // 001/2014: the council's agreement without end of validity nor publication
        // date, a creditor without a tax number; identifier 1 in process order.
        QStringLiteral("1") + lead + pad(QStringLiteral("001/2014"), 10) + blanks(14)
            + pad(QStringLiteral("CONV 7/2014 - FNDE"), 50) + pad(QStringLiteral("CONSTRUÇÃO DE CRECHE"), 150)
            + pad(QStringLiteral("193"), 38) + QStringLiteral("01234567890123") + blanks(30) + kZero + blanks(30)
            + kZero + QStringLiteral("05/02/2014") + blanks(10) + QStringLiteral("05/02/2014") + blanks(10)
            + blanks(9) + QStringLiteral("00001") + seq(2),
        QStringLiteral("1") + lead + pad(QStringLiteral("002/2014"), 10) + QStringLiteral("11222333000181")
            + pad(QStringLiteral("CONV 12/2014 - MINISTÉRIO DAS CIDADES"), 50)
            + pad(QStringLiteral("PAVIMENTAÇÃO DE VIAS"), 150) + pad(QStringLiteral("192"), 38)
            + QStringLiteral("00000015000000") + blanks(30) + kZero + blanks(30) + kZero
            + QStringLiteral("10/01/2014") + QStringLiteral("10/07/2015") + QStringLiteral("10/01/2014")
            + QStringLiteral("20/01/2014") + blanks(9) + QStringLiteral("00002") + seq(3),
        // Transfers: 001/2014 never rendered accounts (zero, no date); 002/2014 once
        // for its two commitments of the same day, with its first rendering; 004/2014
        // has no agreement line and takes the running identifier.
        QStringLiteral("2") + lead + pad(QStringLiteral("001/2014"), 10) + blanks(1) + pad(QStringLiteral("58.401-3"), 51)
            + blanks(10) + QStringLiteral("01234567890123") + kZero + kZero + QStringLiteral("10/02/2014") + blanks(10)
            + blanks(9) + QStringLiteral("00001") + seq(4),
        QStringLiteral("2") + lead + pad(QStringLiteral("002/2014"), 10) + blanks(1) + pad(QStringLiteral("58.400-5"), 51)
            + QStringLiteral("10/07/2015") + QStringLiteral("00000015000000") + QStringLiteral("00000311110105")
            + QStringLiteral("00000000025000") + QStringLiteral("15/01/2014") + QStringLiteral("01/02/2014")
            + blanks(9) + QStringLiteral("00002") + seq(5),
        QStringLiteral("2") + lead + pad(QStringLiteral("004/2014"), 10) + blanks(1) + pad(QStringLiteral("58.402-1"), 51)
            + QStringLiteral("31/12/2014") + QStringLiteral("00000000008000") + QStringLiteral("00000311110105") + kZero
            + QStringLiteral("21/02/2014") + blanks(10) + blanks(9) + QStringLiteral("00003") + seq(6),
        // Amendments: the contract of 002/2014 once, though two commitments pay it;
        // that of 004/2014 takes the running identifier, which the amendment before
        // it set to 2.
        QStringLiteral("3") + lead + pad(QStringLiteral("002/2014"), 10) + blanks(2) + pad(QStringLiteral("1º TERMO"), 20)
            + pad(QStringLiteral("PRORROGAÇÃO DE PRAZO"), 150) + QStringLiteral("00000000100000")
            + QStringLiteral("15/01/2014") + QStringLiteral("31/12/2014") + QStringLiteral("14/01/2014") + blanks(10)
            + blanks(7) + QStringLiteral("00002") + seq(7),
        QStringLiteral("3") + lead + pad(QStringLiteral("004/2014"), 10) + blanks(2) + pad(QStringLiteral("1º TERMO"), 20)
            + pad(QStringLiteral("ACRÉSCIMO"), 150) + QStringLiteral("00000000002050") + QStringLiteral("21/02/2014")
            + blanks(10) + blanks(10) + blanks(10) + blanks(7) + QStringLiteral("00002") + seq(8),
        trailer(9),
    };
}

struct Case {
    const char* name;
    WriterScope scope;
    int bimester;
    QStringList lines;
    QStringList log;
};

// 004/2014 has no agreement line: it is named in the log.
const QStringList kFirstBimesterLog{QStringLiteral(
    "Registro:1 Sequência:0 Erro:3 Descrição do Erro: Registro não Encontrado(Campo:FORNECEDOR DOS EMPENHOS DO "
    "CONVÊNIO 004/2014 - CONVÊNIO FORA DO ARQUIVO)")};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class AgreementsWriterTest : public ::testing::TestWithParam<Case> {};

TEST_P(AgreementsWriterTest, WritesTheWholeFile)
{
    const Case& c = GetParam();
    WriterTestRun t(kData);
    const QString key = QStringLiteral("A21%1").arg(c.bimester, 2, 10, QLatin1Char('0')) + QStringLiteral("14");
    const WriterOutput out = t.run(QStringLiteral("A21"), key, c.scope, c.bimester);

    EXPECT_EQ(out.result.outcome, c.log.isEmpty() ? RunOutcome::Success : RunOutcome::WithErrors)
        << out.result.error.toStdString();
    EXPECT_TRUE(out.crLfOnly);
    ASSERT_EQ(out.lines.size(), c.lines.size()) << out.lines.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(out.lines[i], c.lines[i]) << "line " << i + 1;
    const QHash<QChar, int> widths{{QLatin1Char('0'), 250}, {QLatin1Char('1'), 435}, {QLatin1Char('2'), 165},
                                   {QLatin1Char('3'), 265}, {QLatin1Char('9'), 250}};
    for (int i = 0; i < out.lines.size(); ++i)
        EXPECT_EQ(out.lines[i].size(), widths.value(out.lines[i].at(0))) << "line " << i + 1;
    EXPECT_EQ(out.logExists, !c.log.isEmpty());
    EXPECT_EQ(out.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Bimesters, AgreementsWriterTest,
    ::testing::Values(
        Case{"FirstBimesterConsolidated", {}, 1,
             QStringList{header(QStringLiteral("01"), QStringLiteral("0101"), kPrefeitura)} + firstBimester(),
             kFirstBimesterLog},
        // Every agreement of the bimester, the council's own and the others alike.
        Case{"FirstBimesterForTheCouncil", entityScope(QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO")), 1,
             QStringList{header(QStringLiteral("01"), QStringLiteral("0202"), kCamara)} + firstBimester(),
             kFirstBimesterLog},
        Case{"SixthBimesterTakesNovemberAndDecember",
             {},
             6,
             {header(QStringLiteral("06"), QStringLiteral("0101"), kPrefeitura),
              QStringLiteral("1201406") + pad(QStringLiteral("005/2014"), 10) + QStringLiteral("11222333000181")
                  + pad(QStringLiteral("CONV 20/2014"), 50) + pad(QStringLiteral("ESTRADAS"), 150)
                  + pad(QStringLiteral("192"), 38) + QStringLiteral("00000000050000") + blanks(30) + kZero + blanks(30)
                  + kZero + QStringLiteral("01/12/2014") + QStringLiteral("01/12/2015") + QStringLiteral("01/12/2014")
                  + QStringLiteral("05/12/2014") + blanks(9) + QStringLiteral("00001") + seq(2),
              QStringLiteral("2201406") + pad(QStringLiteral("005/2014"), 10) + blanks(1)
                  + pad(QStringLiteral("58.403-0"), 51) + QStringLiteral("01/12/2015") + QStringLiteral("00000000050000")
                  + QStringLiteral("00000311110105") + kZero + QStringLiteral("02/12/2014") + blanks(10) + blanks(9)
                  + QStringLiteral("00001") + seq(3),
              QStringLiteral("3201406") + pad(QStringLiteral("005/2014"), 10) + blanks(2)
                  + pad(QStringLiteral("1º TERMO"), 20) + pad(QStringLiteral("REEQUILÍBRIO"), 150)
                  + QStringLiteral("00000000000500") + QStringLiteral("02/12/2014") + QStringLiteral("02/06/2015")
                  + QStringLiteral("02/12/2014") + QStringLiteral("03/12/2014") + blanks(7) + QStringLiteral("00001")
                  + seq(4),
              trailer(5)}},
        Case{"EmptyBimesterHasHeaderAndTrailerOnly",
             {},
             3,
             {header(QStringLiteral("03"), QStringLiteral("0101"), kPrefeitura), trailer(2)}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
