// The commitment file (EMP, court Annex 14) written through the real generation run on
// small accounting databases: whole lines of every record type, the error-log lines
// of every check, the scopes, and the cases that used to break the run.
#include "QtPrinters.h"
#include "WriterTestLines.h"
#include "ReferenceRun.h"
#include "WriterTestRun.h"

#include "app/Progress.h"

#include <gtest/gtest.h>

using namespace tcezq;
using namespace tcezq::test;

namespace {

using writertest::blanks;
using writertest::pad;
using writertest::seq;

// ---------------------------------------------------------------------------------
// Data. Bimester 1 of 2014 unless stated; pieces are combined per test.

// Budget lines: 1 prefeitura, 2 prefeitura in fund 10, 3 câmara without a resource
// source, 4 extra-budget (never in the file). Suppliers: 1 company with a valid CNPJ,
// 2 person with a valid CPF, 3 company without a tax number, 4 person with a wrong
// CPF, 5 other kind with an empty number and a name longer than its field, 6 without
// a kind code. Accounts: C1 paid by bank order (3111), C2 by cheque, C3 without a
// balance code.
const QString kBase = QStringLiteral(
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
    "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO) VALUES "
    "(1, 1, NULL, 'N', '1', '02', '04', '122', '0004', '2', '001', '3', '3', '90', '30', '1');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
    "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO) VALUES "
    "(2, 1, 10, 'N', '1', '05', '10', '301', '0010', '2', '015', '3', '3', '90', '39', '102');"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
    "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO) VALUES "
    "(3, 2, NULL, 'N', '2', '01', '01', '031', '0001', '2', '001', '3', '1', '90', '11', NULL);"
    "INSERT INTO DESDIS (FICHA, EMPRESA, FUNDO, EXTRA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
    "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO) VALUES "
    "(4, 1, NULL, 'S', '1', '02', '04', '122', '0004', '2', '001', '3', '3', '90', '30', '1');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (1, 'ACME COMERCIO LTDA', '01', '11.222.333/0001-81');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2, 'JOSÉ DA SILVA', '02', '123.456.789-09');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (3, 'FORNECEDOR SEM CNPJ', '01', NULL);"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (4, 'MARIA SOUZA', '02', '123.456.789-00');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES "
    "(5, 'FORNECEDOR COM UM NOME MUITO COMPRIDO PARA O CAMPO DE CINQUENTA', '03', '');"
    "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (6, 'SEM TIPO', NULL, '1234');"
    "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO) VALUES ('C1', '001', '0001', '311110100');"
    "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO) VALUES ('C2', '104', '0002', '111110200');"
    "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO) VALUES ('C3', '237', '0003', NULL);"
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (1, 5, 'PP 12/2013');");

const QString kInvoiceKey = QStringLiteral("35140111222333000181550010000123451000123456");

// Commitment 1 paid in two instalments by bank order 57 and in part by cheque 1234
// (order 58); part of it annulled, and both payments partly annulled. Order 57 is
// linked to the commitment's invoice 12.345; order 58 is not.
const QString kSeveralPayments = QStringLiteral(
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC, NUMLIC) VALUES "
    "(100, 1, 1, '2014-01-15', 1234.56, 'OR', 1, '2014/001', 5);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PRODU, PKEMPA) VALUES "
    "(110, 1, 1, '2014-02-10', -34.56, 'AN', 1, 'ANULAÇÃO PARCIAL DO EMPENHO POR SALDO NÃO UTILIZADO NO PERÍODO', 100);"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (100, 1, '2014-01-16', 600.00);"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (100, 2, '2014-01-18', 634.56);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (100, 1, 1, 600.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (100, 2, 2, 634.56);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, CHAVE_NOTA, VALOR) VALUES "
    "(100, 1, '12.345', 'A1', '2014-01-16', '35140111222333000181550010000123451000123456', 600.00);"
    "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (100, 1, 57);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (1, 57, 100, 1, 1, '2014-01-20', 600.00, 'C1', NULL);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (2, 57, 100, 2, 1, '2014-01-20', 400.00, 'C1', NULL);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (3, 58, 100, 2, 1, '2014-02-25', 234.56, 'C2', '1234');"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (4, 58, 110, 1, 1, '2014-02-26', -34.56, 'C2', '1234');"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (5, 57, 110, 1, 1, '2014-02-27', -50.00, 'C1', NULL);");

// Commitments 2 to 6 and 7 (extra-budget), each meeting one or more checks.
const QString kChecks = QStringLiteral(
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(101, 2, 1, '2014-02-20', 500.00, 'ES', 2, NULL);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PRODU, PKEMPA) VALUES "
    "(111, 2, 1, '2014-02-25', -10.00, 'DA', 2, 'DEVOLUCAO', 101);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(102, 3, 3, '2014-02-03', 300.00, 'GL', 3, '   ');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(103, 4, 2, '2014-01-31', 80.00, 'FM', 4, 'P-4');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(104, 5, 1, '2014-02-10', 10.00, 'FO', 5, 'P-5');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(105, 6, 1, '2014-02-11', 1.00, 'XX', 6, 'P-6');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(106, 7, 4, '2014-01-20', 99.00, 'OR', 1, 'P-7');"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (101, 1, '2014-02-21', 500.00);"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (102, 1, '2014-02-04', 300.00);"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (103, 1, '2014-01-31', 80.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (101, 1, 1, 500.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (102, 1, 1, 300.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (103, 1, 1, 80.00);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR) VALUES (101, 1, 'NF-12', 'U', '2014-02-21', 500.00);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (6, 59, 101, 1, 2, '2014-02-22', 500.00, 'C2', '77');"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (7, 60, 102, 1, 3, '2014-02-05', 300.00, 'C1', NULL);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (8, 61, 103, 1, 4, '2014-02-01', 80.00, 'C3', '55');");

// Bimester 2: commitment 20 issued in March (its invoice NF99), a payment, an
// annulment and a return of an advance on the earlier commitments 1 and 2, and a
// payment annulment on commitment 2 by an order linked to no invoice.
const QString kEarlier = QStringLiteral(
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(120, 20, 1, '2014-03-05', 100.00, 'OR', 1, 'P-20');"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (120, 1, '2014-03-05', 100.00);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR) VALUES (120, 1, 'NF99', '1', '2014-03-05', 100.00);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PRODU, PKEMPA) VALUES "
    "(121, 1, 1, '2014-03-12', -100.00, 'AN', 1, 'ANULACAO', 100);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PRODU, PKEMPA) VALUES "
    "(122, 2, 1, '2014-03-12', -5.00, 'DA', 2, 'DEVOLUCAO', 101);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (9, 63, 100, 2, 1, '2014-03-10', 200.00, 'C1', NULL);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (10, 62, 101, 1, 2, '2014-03-15', -10.00, 'C2', '78');");

const QString kAll = kWriterTestBodies + kBase + kSeveralPayments + kChecks + kEarlier;

// ---------------------------------------------------------------------------------
// Expected lines, field by field.

QString header(const QString& bim, const QString& code, const QString& name)
{
    return QStringLiteral("0EMPENHO   2014") + bim + QStringLiteral("O09:07:4505/03/2014") + code + pad(name, 100)
           + blanks(130) + seq(1);
}

QString trailer(int n)
{
    return writertest::trailerWith(269, n);
}

const QString kPrefeitura = QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO");

// ---------------------------------------------------------------------------------

TEST(CommitmentWriter, WritesEveryRecordOfTheBimesterAndLogsEveryCheck)
{
    WriterTestRun t(kAll);
    const WriterOutput out = t.run(QStringLiteral("EMP"), QStringLiteral("EMP0114"));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    EXPECT_TRUE(out.crLfOnly);
    const QString cnpj = QStringLiteral("11222333000181");
    const QString invoice12345 = pad(QStringLiteral("A1"), 12) + pad(QStringLiteral("12345"), 12)
                                 + QStringLiteral("16/01/2014") + pad(kInvoiceKey, 50);
    const QStringList expected{
        header(QStringLiteral("01"), QStringLiteral("0101"), kPrefeitura),
        // Commitment 1: ordinary, with its procurement; paid by bank order 57 (two
        // instalments, one line) and by cheque 1234; partly annulled; each payment
        // partly annulled (the annulment carries the number of the payment it
        // reverses, and a positive amount).
        QStringLiteral("1012014") + pad(QStringLiteral("1"), 12) + QStringLiteral(" ") + pad(QStringLiteral("2014/001"), 20)
            + QStringLiteral("O") + pad(QStringLiteral("PP 12/2013"), 30) + QStringLiteral("339030") + QStringLiteral("001")
            + QStringLiteral("0") + cnpj + pad(QStringLiteral("ACME COMERCIO LTDA"), 50) + QStringLiteral("15/01/2014")
            + QStringLiteral("00000000123456") + QStringLiteral("0000") + pad(QStringLiteral("1002"), 20)
            + pad(QStringLiteral("04.122"), 20) + pad(QStringLiteral("00042001"), 50) + blanks(7) + seq(2),
        QStringLiteral("2012014") + pad(QStringLiteral("1"), 12) + pad(QStringLiteral("2014OB57"), 30) + QStringLiteral(" ")
            + QStringLiteral("20/01/2014") + invoice12345 + QStringLiteral("00000000100000") + cnpj
            + pad(QStringLiteral("C1"), 50) + blanks(48) + seq(3),
        QStringLiteral("2012014") + pad(QStringLiteral("1"), 12) + pad(QStringLiteral("CH1234"), 30) + QStringLiteral(" ")
            + QStringLiteral("25/02/2014") + invoice12345 + QStringLiteral("00000000023456") + cnpj
            + pad(QStringLiteral("C2"), 50) + blanks(48) + seq(4),
        QStringLiteral("3012014") + pad(QStringLiteral("1"), 12) + pad(QStringLiteral("1"), 12) + QStringLiteral(" ")
            + QStringLiteral("00000000003456") + QStringLiteral("ANULAÇÃO PARCIAL DO EMPENHO POR SALDO NÃO UTILIZAD")
            + QStringLiteral("10/02/2014") + blanks(164) + seq(5),
        QStringLiteral("4012014") + pad(QStringLiteral("2014OB57"), 30) + pad(QStringLiteral("12.345"), 12)
            + QStringLiteral(" ") + QStringLiteral("00000000005000") + QStringLiteral("27/02/2014")
            + pad(QStringLiteral("1"), 12) + blanks(184) + seq(6),
        QStringLiteral("4012014") + pad(QStringLiteral("CH1234"), 30) + pad(QStringLiteral("12.345"), 12)
            + QStringLiteral(" ") + QStringLiteral("00000000003456") + QStringLiteral("26/02/2014")
            + pad(QStringLiteral("1"), 12) + blanks(184) + seq(7),
        // Commitment 2: estimated, without a process (its own number, no error), a
        // person with a valid CPF; invoice NF-12 (invalid character); a return of an
        // advance.
        QStringLiteral("1012014") + pad(QStringLiteral("2"), 12) + QStringLiteral(" ") + pad(QStringLiteral("2"), 20)
            + QStringLiteral("E") + blanks(30) + QStringLiteral("339030001") + QStringLiteral("1")
            + pad(QStringLiteral("12345678909"), 14) + pad(QStringLiteral("JOSÉ DA SILVA"), 50)
            + QStringLiteral("20/02/2014") + QStringLiteral("00000000050000") + QStringLiteral("0000")
            + pad(QStringLiteral("1002"), 20) + pad(QStringLiteral("04.122"), 20) + pad(QStringLiteral("00042001"), 50)
            + blanks(7) + seq(8),
        QStringLiteral("2012014") + pad(QStringLiteral("2"), 12) + pad(QStringLiteral("CH77"), 30) + QStringLiteral(" ")
            + QStringLiteral("22/02/2014") + pad(QStringLiteral("U"), 12) + pad(QStringLiteral("NF-12"), 12)
            + QStringLiteral("21/02/2014") + blanks(50) + QStringLiteral("00000000050000")
            + pad(QStringLiteral("12345678909"), 14) + pad(QStringLiteral("C2"), 50) + blanks(48) + seq(9),
        QStringLiteral("3012014") + pad(QStringLiteral("2"), 12) + pad(QStringLiteral("2"), 12) + QStringLiteral(" ")
            + QStringLiteral("00000000001000") + pad(QStringLiteral("DEVOLUCAO"), 50) + QStringLiteral("25/02/2014")
            + blanks(164) + seq(10),
        // Commitment 3: global, blank process, câmara line without a resource source,
        // company without a tax number; paid by bank order 60.
        QStringLiteral("1012014") + pad(QStringLiteral("3"), 12) + QStringLiteral(" ") + pad(QStringLiteral("3"), 20)
            + QStringLiteral("G") + blanks(30) + QStringLiteral("319011") + QStringLiteral("000") + QStringLiteral("0")
            + QStringLiteral("00000000000000") + pad(QStringLiteral("FORNECEDOR SEM CNPJ"), 50)
            + QStringLiteral("03/02/2014") + QStringLiteral("00000000030000") + QStringLiteral("0000")
            + pad(QStringLiteral("2001"), 20) + pad(QStringLiteral("01.031"), 20) + pad(QStringLiteral("00012001"), 50)
            + blanks(7) + seq(11),
        QStringLiteral("2012014") + pad(QStringLiteral("3"), 12) + pad(QStringLiteral("2014OB60"), 30) + QStringLiteral(" ")
            + QStringLiteral("05/02/2014") + blanks(12 + 12 + 10 + 50) + QStringLiteral("00000000030000") + blanks(14)
            + pad(QStringLiteral("C1"), 50) + blanks(48) + seq(12),
        // Commitment 4: FUNDEB 60%, fund line, wrong CPF; paid from an account without
        // a balance code (no number).
        QStringLiteral("1012014") + pad(QStringLiteral("4"), 12) + QStringLiteral(" ") + pad(QStringLiteral("P-4"), 20)
            + QStringLiteral("O") + blanks(30) + QStringLiteral("339039") + QStringLiteral("102") + QStringLiteral("1")
            + pad(QStringLiteral("12345678900"), 14) + pad(QStringLiteral("MARIA SOUZA"), 50)
            + QStringLiteral("31/01/2014") + QStringLiteral("00000000008000") + QStringLiteral("6000")
            + pad(QStringLiteral("1005"), 20) + pad(QStringLiteral("10.301"), 20) + pad(QStringLiteral("00102015"), 50)
            + blanks(7) + seq(13),
        QStringLiteral("2012014") + pad(QStringLiteral("4"), 12) + blanks(30) + QStringLiteral(" ")
            + QStringLiteral("01/02/2014") + blanks(12 + 12 + 10 + 50) + QStringLiteral("00000000008000")
            + pad(QStringLiteral("12345678900"), 14) + pad(QStringLiteral("C3"), 50) + blanks(48) + seq(14),
        // Commitment 5: FUNDEB 40%, other supplier kind with an empty number and a
        // name longer than its field (cut to the field and logged).
        QStringLiteral("1012014") + pad(QStringLiteral("5"), 12) + QStringLiteral(" ") + pad(QStringLiteral("P-5"), 20)
            + QStringLiteral("O") + blanks(30) + QStringLiteral("339030001") + QStringLiteral("3") + blanks(14)
            + QStringLiteral("FORNECEDOR COM UM NOME MUITO COMPRIDO PARA O CAMPO")
            + QStringLiteral("10/02/2014") + QStringLiteral("00000000001000") + QStringLiteral("4000")
            + pad(QStringLiteral("1002"), 20) + pad(QStringLiteral("04.122"), 20) + pad(QStringLiteral("00042001"), 50)
            + blanks(7) + seq(15),
        // Commitment 6: an unknown kind of commitment; a supplier without a kind code
        // keeps a blank in its one-character field, and is logged.
        QStringLiteral("1012014") + pad(QStringLiteral("6"), 12) + QStringLiteral(" ") + pad(QStringLiteral("P-6"), 20)
            + QStringLiteral("O") + blanks(30) + QStringLiteral("339030001") + QStringLiteral(" ")
            + pad(QStringLiteral("1234"), 14) + pad(QStringLiteral("SEM TIPO"), 50) + QStringLiteral("11/02/2014")
            + QStringLiteral("00000000000100") + QStringLiteral("0000") + pad(QStringLiteral("1002"), 20)
            + pad(QStringLiteral("04.122"), 20) + pad(QStringLiteral("00042001"), 50) + blanks(7) + seq(16),
        trailer(17),
    };
    ASSERT_EQ(out.lines.size(), expected.size()) << out.lines.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(out.lines[i], expected[i]) << "line " << i + 1;
    for (int i = 0; i < out.lines.size(); ++i)
        EXPECT_EQ(out.lines[i].size(), 280) << "line " << i + 1;

    EXPECT_EQ(out.log,
              (QStringList{
                  QStringLiteral("Registro:2 Sequência:9 Erro:0 Descrição do Erro: "
                                 "(Campo:NÚMERO DA NOTA COM CARACTER INVÁLIDO)"),
                  QStringLiteral("Registro:1 Sequência:11 Erro:1 Descrição do Erro: Campo Vazio"
                                 "(Campo:PROCESSO DO EMPENHO: 3           )"),
                  QStringLiteral("Registro:1 Sequência:11 Erro:  CNPJ Nº 00000000000000 Inválido"),
                  QStringLiteral("Registro:2 Sequência:12 Erro:1 Descrição do Erro: Campo Vazio"
                                 "(Campo:DOCUMENTO DO FORNECEDOR DO EMPENHO N.º 3)"),
                  QStringLiteral("Registro:1 Sequência:13 Erro:  CPF Nº 12345678900    Inválido"),
                  QStringLiteral("Registro:2 Sequência:14 Erro:1 Descrição do Erro: Campo Vazio(Campo:CHEQUE)"),
                  QStringLiteral("Registro:1 Sequência:15 Erro:1 Descrição do Erro: Campo Vazio"
                                 "(Campo:DOCUMENTO DO FORNECEDOR DO EMPENHO: 5)"),
                  QStringLiteral("Registro:1 Sequência:15 Erro:4 Descrição do Erro: Informação do Registro Inválida"
                                 "(Campo:NOME DO CREDOR COM MAIS DE 50 CARACTERES)"),
                  QStringLiteral("Registro:1 Sequência:16 Erro:1 Descrição do Erro: Campo Vazio"
                                 "(Campo:TIPO DO FORNECEDOR)"),
              }));
}

TEST(CommitmentWriter, WritesThePaymentsAndAnnulmentsOfEarlierCommitmentsAfterTheBimestersOwn)
{
    WriterTestRun t(kAll);
    const WriterOutput out = t.run(QStringLiteral("EMP"), QStringLiteral("EMP0214"), {}, 2);

    EXPECT_EQ(out.result.outcome, RunOutcome::Success);
    EXPECT_FALSE(out.logExists);
    const QStringList expected{
        header(QStringLiteral("02"), QStringLiteral("0101"), kPrefeitura),
        QStringLiteral("1022014") + pad(QStringLiteral("20"), 12) + QStringLiteral(" ") + pad(QStringLiteral("P-20"), 20)
            + QStringLiteral("O") + blanks(30) + QStringLiteral("339030001") + QStringLiteral("0")
            + QStringLiteral("11222333000181") + pad(QStringLiteral("ACME COMERCIO LTDA"), 50)
            + QStringLiteral("05/03/2014") + QStringLiteral("00000000010000") + QStringLiteral("0000")
            + pad(QStringLiteral("1002"), 20) + pad(QStringLiteral("04.122"), 20) + pad(QStringLiteral("00042001"), 50)
            + blanks(7) + seq(2),
        // Payment on commitment 1 by an order without an invoice of its own: the
        // commitment's invoice, written as it stands (dots kept, not checked).
        QStringLiteral("2022014") + pad(QStringLiteral("1"), 12) + pad(QStringLiteral("2014OB63"), 30)
            + QStringLiteral(" ") + QStringLiteral("10/03/2014") + pad(QStringLiteral("A1"), 12)
            + pad(QStringLiteral("12.345"), 12) + QStringLiteral("16/01/2014") + pad(kInvoiceKey, 50)
            + QStringLiteral("00000000020000") + QStringLiteral("11222333000181") + pad(QStringLiteral("C1"), 50)
            + blanks(48) + seq(3),
        // Only annulments proper: the return of an advance on commitment 2 stays out.
        QStringLiteral("3022014") + pad(QStringLiteral("1"), 12) + pad(QStringLiteral("1"), 12) + QStringLiteral(" ")
            + QStringLiteral("00000000010000") + pad(QStringLiteral("ANULACAO"), 50) + QStringLiteral("12/03/2014")
            + blanks(164) + seq(4),
        // Negative amount; the invoice is that of the annulled payment's commitment 2,
        // not that of commitment 20, the last one of the list.
        QStringLiteral("4022014") + pad(QStringLiteral("CH78"), 30) + pad(QStringLiteral("NF-12"), 12)
            + QStringLiteral(" ") + QStringLiteral("-0000000001000") + QStringLiteral("15/03/2014")
            + pad(QStringLiteral("2"), 12) + blanks(184) + seq(5),
        trailer(6),
    };
    EXPECT_EQ(out.lines, expected);
}

// One line per record: its type and the commitment number it concerns.
QStringList outline(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines) {
        const QChar type = l.at(0);
        QString number;
        if (type == u'1' || type == u'2' || type == u'3')
            number = l.mid(7, 12).trimmed();
        else if (type == u'4')
            number = l.mid(74, 12).trimmed();
        else if (type == u'0')
            number = l.mid(36, 4) + QLatin1Char(' ') + l.mid(40, 100).trimmed();
        out << QString(type) + QLatin1Char(':') + number;
    }
    return out;
}

struct ScopeCase {
    const char* name;
    WriterScope scope;
    int bimester;
    QStringList outline;
};

void PrintTo(const ScopeCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommitmentWriterScope : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(CommitmentWriterScope, TakesOnlyTheCommitmentsOfTheScope)
{
    const ScopeCase& c = GetParam();
    WriterTestRun t(kAll);
    const WriterOutput out = t.run(QStringLiteral("EMP"), QStringLiteral("EMP0") + QString::number(c.bimester)
                                                              + QStringLiteral("14"),
                                   c.scope, c.bimester);
    EXPECT_EQ(outline(out.lines), c.outline);
}

const QString kPref = QStringLiteral("0:0101 ") + kPrefeitura;

INSTANTIATE_TEST_SUITE_P(
    Scopes, CommitmentWriterScope,
    ::testing::Values(
        ScopeCase{"Consolidated", {}, 1,
                  {kPref, "1:1", "2:1", "2:1", "3:1", "4:1", "4:1", "1:2", "2:2", "3:2", "1:3", "2:3", "1:4", "2:4",
                   "1:5", "1:6", "9:"}},
        ScopeCase{"Prefeitura", entityScope(QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO")), 1,
                  {kPref, "1:1", "2:1", "2:1", "3:1", "4:1", "4:1", "1:2", "2:2", "3:2", "1:4", "2:4", "1:5", "1:6",
                   "9:"}},
        ScopeCase{"Camara", entityScope(QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO")), 1,
                  {QStringLiteral("0:0202 CÂMARA MUNICIPAL DE VALE QUIETO"), "1:3", "2:3", "9:"}},
        ScopeCase{"Fund", fundScope(QStringLiteral("10")), 1,
                  {QStringLiteral("0:0303 FUNDO MUNICIPAL DE SAÚDE"), "1:4", "2:4", "9:"}},
        ScopeCase{"PrefeituraEarlierCommitments",
                  entityScope(QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO")), 2,
                  {kPref, "1:20", "2:1", "3:1", "4:2", "9:"}},
        ScopeCase{"CamaraEarlierCommitments", entityScope(QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO")),
                  2, {QStringLiteral("0:0202 CÂMARA MUNICIPAL DE VALE QUIETO"), "9:"}},
        ScopeCase{"FundEarlierCommitments", fundScope(QStringLiteral("10")), 2,
                  {QStringLiteral("0:0303 FUNDO MUNICIPAL DE SAÚDE"), "9:"}},
        ScopeCase{"NothingInTheBimester", {}, 3, {kPref, "9:"}}),
    [](const ::testing::TestParamInfo<ScopeCase>& info) { return std::string(info.param.name); });

// A commitment paid by several orders, one of them paying two instalments, with an
// annulment of each payment: every annulment gets the number of the payment made by
// its own order, and the file goes on to the end.
TEST(CommitmentWriter, PaymentAnnulmentOfACommitmentWithSeveralPaymentsTakesItsOwnOrdersNumber)
{
    WriterTestRun t(kWriterTestBodies + kBase + kSeveralPayments);
    const WriterOutput out = t.run(QStringLiteral("EMP"), QStringLiteral("EMP0114"));

    EXPECT_EQ(out.result.outcome, RunOutcome::Success) << out.result.error.toStdString();
    ASSERT_EQ(out.lines.size(), 8);
    EXPECT_EQ(out.lines[5], QStringLiteral("4012014") + pad(QStringLiteral("2014OB57"), 30)
                                + pad(QStringLiteral("12.345"), 12) + QStringLiteral(" 00000000005000")
                                + QStringLiteral("27/02/2014") + pad(QStringLiteral("1"), 12) + blanks(184) + seq(6));
    EXPECT_EQ(out.lines[6], QStringLiteral("4012014") + pad(QStringLiteral("CH1234"), 30)
                                + pad(QStringLiteral("12.345"), 12) + QStringLiteral(" 00000000003456")
                                + QStringLiteral("26/02/2014") + pad(QStringLiteral("1"), 12) + blanks(184) + seq(7));
    EXPECT_EQ(out.lines[7], trailer(8));
}

// A payment annulment on an earlier commitment whose order has no invoice: the
// invoice is the first one of that commitment, whichever commitment the bimester's
// list ended on.
const QString kEarlierFallback = QStringLiteral(
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(130, 30, 1, '2014-02-14', 70.00, 'OR', 1, 'P-30');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(131, 31, 1, '2014-04-02', 20.00, 'OR', 1, 'P-31');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(132, 32, 1, '2014-02-15', 40.00, 'OR', 1, 'P-32');"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (130, 1, 'NF30', 70.00);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (131, 1, 'NF31', 20.00);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (132, 1, 'NF32', 40.00);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (1, 80, 130, 1, 30, '2014-03-20', -7.00, 'C2', '900');"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (2, 81, 132, 1, 32, '2014-04-20', -4.00, 'C1', NULL);");

TEST(CommitmentWriter, PaymentAnnulmentOfAnEarlierCommitmentTakesTheInvoiceOfItsOwnCommitment)
{
    WriterTestRun t(kWriterTestBodies + kBase + kEarlierFallback);
    const WriterOutput out = t.run(QStringLiteral("EMP"), QStringLiteral("EMP0214"), {}, 2);

    EXPECT_EQ(out.result.outcome, RunOutcome::Success) << out.result.error.toStdString();
    ASSERT_EQ(out.lines.size(), 5);
    EXPECT_EQ(out.lines[2], QStringLiteral("4022014") + pad(QStringLiteral("CH900"), 30) + pad(QStringLiteral("NF30"), 12)
                                + QStringLiteral(" -0000000000700") + QStringLiteral("20/03/2014")
                                + pad(QStringLiteral("30"), 12) + blanks(184) + seq(3));
    EXPECT_EQ(out.lines[3], QStringLiteral("4022014") + pad(QStringLiteral("2014OB81"), 30)
                                + pad(QStringLiteral("NF32"), 12) + QStringLiteral(" -0000000000400")
                                + QStringLiteral("20/04/2014") + pad(QStringLiteral("32"), 12) + blanks(184) + seq(4));
}

// Orders the commitment walk must keep: commitment 100 listed twice (two procurement
// rows carry its procurement number), commitment 50 whose key (90) comes before those
// of lower numbers, and a commitment without a number (listed first).
const QString kAwkwardOrder = QStringLiteral(
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (2, 5, 'PP 13/2013');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(90, 50, 1, '2014-01-05', 70.00, 'OR', 1, 'P-50');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PRODU, PKEMPA) VALUES "
    "(91, 50, 1, '2014-02-01', -5.00, 'AN', 1, 'SALDO', 90);"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (90, 1, '2014-01-06', 70.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (90, 1, 1, 70.00);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (20, 70, 90, 1, 50, '2014-01-07', 70.00, 'C1', NULL);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (21, 70, 91, 1, 50, '2014-02-08', -5.00, 'C1', NULL);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(131, NULL, 1, '2014-02-05', 15.00, 'OR', 2, 'P-X');"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (131, 1, '2014-02-06', 15.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (131, 1, 1, 15.00);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (22, 71, 131, 1, NULL, '2014-02-07', 15.00, 'C2', '9');");

// ---------------------------------------------------------------------------------
// The file's progress bar: header, one step per commitment, trailer.

class RecordingProgress : public NoProgress {
public:
    QList<int> ranges;
    QList<int> values;
    void setFileRange(int maximum) override { ranges << maximum; }
    void setFileValue(int value) override { values << value; }
};

TEST(CommitmentWriter, ProgressRunsFromHeaderThroughEachCommitmentToTrailer)
{
    struct Case {
        QString data;
        int bimester;
        QList<int> values; // after the run's own reset to 0
    };
    // With the awkward orders, commitment 1 has two procurement processes (two lines)
    // and a third procurement row repeats one of them (no third line): nine lines.
    const QString repeatedProcess =
        QStringLiteral("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, LICITACAO) VALUES (3, 5, 'PP 13/2013');");
    for (const Case& c : {Case{kAll, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, Case{kAll, 3, {0, 1, 2}},
                          Case{kAll + kAwkwardOrder + repeatedProcess, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
        WriterTestRun t(c.data);
        QTemporaryDir outDir;
        RecordingDialogs dialogs;
        RecordingProgress progress;
        GeneratedFiles files;
        SubmissionFile file(files, outDir.path(), [] { return kWriterTestClock; });
        Session session(t.fixture().programFolder());
        session.connectCurrent(dialogs);
        RunChoices choices;
        choices.annexes = QStringList{QStringLiteral("EMP")};
        choices.outputFolder = outDir.path();
        choices.entityItem = QStringLiteral("0000 - CONSOLIDADO");
        choices.bimester = c.bimester;
        GenerationRun run(session, dialogs, progress, files, file);
        run.run(choices);

        // The run resets the bar (range 0, value 0); the writer then sets its range.
        EXPECT_EQ(progress.ranges, (QList<int>{0, int(c.values.size()) - 1})) << "bimester " << c.bimester;
        EXPECT_EQ(progress.values.mid(1), c.values) << "bimester " << c.bimester;
    }
}

} // namespace

// The invoices a payment line can be given. Commitment 40 has four invoices, entered
// out of their key order: NF-B (instalment 2), NF-C without series, date or key
// (instalment 3), then NF-A1 and NF-A0 (both instalment 1). Order 90 pays instalments 3
// and 1 (its first linked invoice is NF-C, whose blank columns come from the
// commitment's first invoice), order 91 instalment 2, order 93 instalment 1 (two
// invoices: the first one the database returns), order 92 no instalment linked to an
// invoice (the commitment's first invoice), and in bimester 2 order 94 pays the
// earlier commitment through instalment 3.
const QString kInvoiceChoice = QStringLiteral(
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF, PROC) VALUES "
    "(140, 40, 1, '2014-01-10', 300.00, 'OR', 1, 'P-40');"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (140, 1, '2014-01-11', 100.00);"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (140, 2, '2014-01-12', 100.00);"
    "INSERT INTO DESLIQ (PKEMP, NUMLIQ, DATAE, VALOR) VALUES (140, 3, '2014-01-13', 100.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (140, 1, 1, 100.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (140, 2, 2, 100.00);"
    "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VALOR) VALUES (140, 3, 3, 100.00);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, CHAVE_NOTA, VALOR) VALUES "
    "(140, 2, 'NF-B', 'B', '2014-01-12', 'CHAVE-B', 100.00);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (140, 3, 'NF-C', 100.00);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, CHAVE_NOTA, VALOR) VALUES "
    "(140, 1, 'NF-A1', 'A1', '2014-01-11', 'CHAVE-A1', 60.00);"
    "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, CHAVE_NOTA, VALOR) VALUES "
    "(140, 1, 'NF-A0', 'A0', '2014-01-10', 'CHAVE-A0', 40.00);"
    "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (140, 3, 90);"
    "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (140, 1, 90);"
    "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (140, 2, 91);"
    "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (140, 1, 93);"
    "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (140, 3, 94);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (30, 90, 140, 3, 40, '2014-02-01', 10.00, 'C1', NULL);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (31, 91, 140, 2, 40, '2014-02-02', 20.00, 'C1', NULL);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (32, 92, 140, 1, 40, '2014-02-03', 30.00, 'C2', '300');"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (33, 93, 140, 1, 40, '2014-02-04', 40.00, 'C1', NULL);"
    "INSERT INTO RATEIO_PAGAMENTO VALUES (34, 94, 140, 3, 40, '2014-03-03', 5.00, 'C1', NULL);");

// Every scope and bimester of this data, as the per-commitment queries write it.
TEST(CommitmentWriterReference, AgreesWithThePerCommitmentQueries)
{
    expectSameAsReference(kAll, {QStringLiteral("EMP")});
    expectSameAsReference(kAll + kAwkwardOrder, {QStringLiteral("EMP")});
    expectSameAsReference(kAll + kInvoiceChoice, {QStringLiteral("EMP")});
}

