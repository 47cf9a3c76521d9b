// The works file OBRAS, written through the generation run on small accounting
// databases: whole lines of every record type, the reference month compared as text,
// a contract reported in its own month, the scopes, and the registry values that are
// not whole numbers, logged and written from their digits.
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

// Money fields are 14 characters with the cents included, so 1500.25 becomes 00000000150025 and
// zero becomes 14 zeros.
const QString Z = QStringLiteral("00000000000000"); // a zero money field

// The body names the header should carry: this one in the default run and the fund run's entity,
// kCamara for entity 2.
const QString kPrefeitura = QStringLiteral("PREFEITURA MUNICIPAL DE VALE QUIETO");
const QString kCamara = QStringLiteral("CÂMARA MUNICIPAL DE VALE QUIETO");

// Same header layout as the SubmissionFile tests: "OBRAS" padded to 10, year 2014, the bimester,
// "O", the run's fixed time and date, the body code (default "0101"), the name padded to 100, 10
// blanks and sequence 1, 160 characters in all.
QString header(const QString& bim, const QString& code = QStringLiteral("0101"), const QString& name = kPrefeitura)
{
    return QStringLiteral("0OBRAS     2014") + bim + QStringLiteral("O09:07:4505/03/2014") + code + pad(name, 100)
           + blanks(10) + seq(1);
}

// n is the trailer's own sequence number, which equals the number of lines in the file, header and
// trailer included, as trailer(2) for an empty bimester shows.
QString trailer(int n)
{
    return writertest::trailerWith(149, n);
}

// Fields are in file order; text fields are padded by work(), and codes and amounts are given
// already in their fixed-width form.
struct WorkLine {
    QString code, description, objective, location, city, source1, amount1, source2, amount2, source3, amount3,
        budget, projects, remarks;
};

// A type 1 line is 1+6+150+50+50+6+3+14+3+14+3+14+14+255+100+11 = 694 characters wide.
QString work(const WorkLine& w)
{
    return QStringLiteral("1") + w.code + pad(w.description, 150) + pad(w.objective, 50) + pad(w.location, 50) + w.city
           + w.source1 + w.amount1 + w.source2 + w.amount2 + w.source3 + w.amount3 + w.budget + pad(w.projects, 255)
           + pad(w.remarks, 100) + blanks(11);
}

// The contractor's tax number, the money fields and the codes are passed already formatted; only
// the text fields are padded by contract().
struct ContractLine {
    QString code, work, service, process, contractor, cnpj, number, value, executed, toExecute, start, end, art, iss,
        cma, inss, inspector;
};

// A type 2 line is 795 characters wide; the tax number starts at offset 326 and the contract value
// at 390, which is where the registry test reads them.
QString contract(const ContractLine& c)
{
    return QStringLiteral("2") + c.code + c.work + pad(c.service, 255) + pad(c.process, 10) + pad(c.contractor, 50)
           + c.cnpj + pad(c.number, 50) + c.value + c.executed + c.toExecute + pad(c.start, 10) + pad(c.end, 10)
           + pad(c.art, 50) + c.iss + pad(c.cma, 10) + c.inss + pad(c.inspector, 255);
}

// A type 3 line: contract code and work's contract code, the date as dd/mm/yyyy, then the
// responsible people, the one-character situation and the justification, 530 characters in all.
QString followUp(const QString& code, const QString& contract, const QString& date, const QString& who,
                 const QString& situation, const QString& why)
{
    return QStringLiteral("3") + code + contract + pad(date, 10) + pad(who, 255) + pad(situation, 1) + pad(why, 255);
}

// A type 4 line: the two codes, number, date, term and new term, the two 14-character amounts, the
// ART and the reason, 562 characters in all.
QString amendment(const QString& code, const QString& contract, const QString& number, const QString& date,
                  const QString& term, const QString& newTerm, const QString& value, const QString& newValue,
                  const QString& art, const QString& reason)
{
    return QStringLiteral("4") + code + contract + pad(number, 10) + pad(date, 10) + pad(term, 100) + pad(newTerm, 100)
           + value + newValue + pad(art, 50) + pad(reason, 255);
}

// Column lists for the four registry tables; each insert in the data adds its VALUES tuple to one
// of these prefixes.
const QString kWork = QStringLiteral(
    "INSERT INTO TCEZQ_OBRA (CODIGO, EMPRESA, MES, ANO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, FONTE1, "
    "VLR_FONTE1, FONTE2, VLR_FONTE2, FONTE3, VLR_FONTE3, VLRORCAMENTO, PROJETOEXISTENTE, OBS) VALUES ");
const QString kContract = QStringLiteral(
    "INSERT INTO TCEZQ_CONTOBRA (CODIGO, CODOBRA, MES, ANO, SERVICO, PROCLICIT, EMPRESA, CNPJ, NUMEROCONTRATO, "
    "VALORCONTRATO, EXECUTADOEXERCICIO, AEXECUTAR, INICIOCONTRATO, FIMCONTRATO, ART, ISS, CMA, INSS, "
    "FISCALCONTRATO) VALUES ");
const QString kEvent = QStringLiteral(
    "INSERT INTO TCEZQ_ACOMPOBRA (CODIGO, CODCONTOBRA, DATAEVENTO, RESPONSAVEIS, SITOBRA, JUSTIFICATIVA) VALUES ");
const QString kAmendment = QStringLiteral(
    "INSERT INTO TCEZQ_ADITOBRA (CODIGO, CODCONTOBRA, NUMEROADITIVO, DATAADITIVO, PRAZO, PRAZOADITADO, VALOR, "
    "VALORADITADO, ART, MOTIVO) VALUES ");

// Works of entity 1 in November (1) and October (3), of entity 2 in December (2), and
// two of the first bimester: month "1" (4, as a person may type it) and "02" (5).
// Contract 1 is on work 3 (October) but registered in December; contract 2 on work 2;
// contract 3 of September. Events and amendments of the sixth bimester, and some dated
// outside it (October, December of 2013).
const QString kData = kWriterTestBodies + kWork
    + QStringLiteral("(1, 1, '11', '2014', 'PONTE SOBRE O RIACHO DO MEIO', 'LIGAR OS BAIRROS', 'RIACHO DO MEIO', "
                     "'251390', '1', 1500.25, '192', 250000.00, '000', NULL, 251500.25, 'PROJETO BÁSICO APROVADO', "
                     "NULL);")
    + kWork
    + QStringLiteral("(2, 2, '12', '2014', 'REFORMA DO PLENÁRIO', 'ACESSIBILIDADE', 'CENTRO', '251390', '001', "
                     "185000.00, '000', 0, '000', 0, 185000.00, NULL, 'SEM ADITIVOS');")
    + kWork
    + QStringLiteral("(3, 1, '10', '2014', 'ESTRADAS VICINAIS', 'ESCOAMENTO', 'ZONA RURAL', '251390', '001', 420000.00, "
                     "'000', 0, '000', 0, 420000.00, NULL, NULL);")
    + kWork
    + QStringLiteral("(4, 1, '1', '2014', 'CRECHE', 'EDUCAÇÃO INFANTIL', 'BOA ESPERANÇA', '251390', '101', 10.00, "
                     "'000', 0, '000', 0, 10.00, NULL, NULL);")
    + kWork
    + QStringLiteral("(5, 1, '02', '2014', 'CALÇAMENTO', 'MOBILIDADE', 'SÃO CRISTÓVÃO', '251390', '192', 1234567.89, "
                     "'000', 0, '000', 0, 1234567.89, NULL, NULL);")
    + kContract
    + QStringLiteral("(1, 3, '12', '2014', 'RECUPERAÇÃO DAS ESTRADAS', '301/2014', 'CONSTRUTORA SERTÃO LTDA', "
                     "'11222333000181', 'CT-1/2014', 400000.00, 100000.00, 300000.00, '2014-12-01', NULL, "
                     "'ART 2014000101', 20000.00, 'CMA 0001', 4400.00, 'ENG. ANTÔNIO BRANDÃO');")
    + kContract
    + QStringLiteral("(2, 2, '11', '2014', 'REFORMA', NULL, 'J. SILVA', '191', 'CT-2/2014', 180000.00, 0, 180000.00, "
                     "'2014-11-10', '2015-05-10', NULL, 0, NULL, 0, NULL);")
    + kContract
    + QStringLiteral("(3, 1, '09', '2014', 'PONTE', NULL, 'X', '11222333000181', 'CT-3/2014', 1, 0, 1, NULL, NULL, "
                     "NULL, 0, NULL, 0, NULL);")
    + kContract
    + QStringLiteral("(4, 5, '02', '2014', 'CALÇAMENTO', '12/2014', 'PEDRA LTDA', '11222333000181', 'CT-4/2014', "
                     "1000000.00, 0, 1000000.00, '2014-02-03', '2014-12-31', NULL, 0, NULL, 0, NULL);")
    + kEvent + QStringLiteral("(1, 1, '2014-11-20', 'ENG. JOSÉ', '3', 'ANDAMENTO NORMAL');") + kEvent
    + QStringLiteral("(2, 2, '2014-12-05', 'ENG. MARIA', '1', NULL);") + kEvent
    + QStringLiteral("(3, 1, '2014-10-31', 'ENG. JOSÉ', '2', NULL);") + kEvent
    + QStringLiteral("(4, 1, '2013-12-10', 'ENG. JOSÉ', '2', NULL);") + kEvent
    + QStringLiteral("(5, 4, '2014-02-14', 'ENG. PEDRO', '2', 'ORDEM DE SERVIÇO');") + kAmendment
    + QStringLiteral("(1, 1, '01/2014', '2014-12-15', '300 DIAS', '360 DIAS', 1000.00, 100.50, 'ART 9', "
                     "'ACRÉSCIMO DE SERVIÇOS');")
    + kAmendment + QStringLiteral("(2, 2, '02/2014', '2014-11-03', NULL, NULL, NULL, -50.00, NULL, NULL);")
    + kAmendment + QStringLiteral("(3, 2, '03/2014', '2014-10-03', NULL, NULL, 1, 1, NULL, NULL);");

// Source '1' is written as 001, and the NULL amount of source 3 as zeros; the NULL remarks become
// blanks, and the 6-digit work code is zero-padded from 1.
const QString kWork1 = work({QStringLiteral("000001"), QStringLiteral("PONTE SOBRE O RIACHO DO MEIO"),
                             QStringLiteral("LIGAR OS BAIRROS"), QStringLiteral("RIACHO DO MEIO"),
                             QStringLiteral("251390"), QStringLiteral("001"), QStringLiteral("00000000150025"),
                             QStringLiteral("192"), QStringLiteral("00000025000000"), QStringLiteral("000"), Z,
                             QStringLiteral("00000025150025"), QStringLiteral("PROJETO BÁSICO APROVADO"), QString()});
// Work 2 belongs to entity 2 in December; its NULL projects become blanks, and its sources '000'
// are kept as they are.
const QString kWork2 = work({QStringLiteral("000002"), QStringLiteral("REFORMA DO PLENÁRIO"),
                             QStringLiteral("ACESSIBILIDADE"), QStringLiteral("CENTRO"), QStringLiteral("251390"),
                             QStringLiteral("001"), QStringLiteral("00000018500000"), QStringLiteral("000"), Z,
                             QStringLiteral("000"), Z, QStringLiteral("00000018500000"), QString(),
                             QStringLiteral("SEM ADITIVOS")});
// Contract 1 hangs on work 3, which is from October and is left out of the sixth bimester, yet the
// contract is written because its own month is December; the ISO date becomes dd/mm/yyyy, and the
// NULL end date becomes blanks.
const QString kContract1 = contract(
    {QStringLiteral("0001"), QStringLiteral("000003"), QStringLiteral("RECUPERAÇÃO DAS ESTRADAS"),
     QStringLiteral("301/2014"), QStringLiteral("CONSTRUTORA SERTÃO LTDA"), QStringLiteral("11222333000181"),
     QStringLiteral("CT-1/2014"), QStringLiteral("00000040000000"), QStringLiteral("00000010000000"),
     QStringLiteral("00000030000000"), QStringLiteral("01/12/2014"), QString(), QStringLiteral("ART 2014000101"),
     QStringLiteral("00000002000000"), QStringLiteral("CMA 0001"), QStringLiteral("00000000440000"),
     QStringLiteral("ENG. ANTÔNIO BRANDÃO")});
// The tax number '191' is padded on the left with zeros to 14 digits; NULL text columns become
// blanks, and zero amounts become Z.
const QString kContract2 = contract(
    {QStringLiteral("0002"), QStringLiteral("000002"), QStringLiteral("REFORMA"), QString(), QStringLiteral("J. SILVA"),
     QStringLiteral("00000000000191"), QStringLiteral("CT-2/2014"), QStringLiteral("00000018000000"), Z,
     QStringLiteral("00000018000000"), QStringLiteral("10/11/2014"), QStringLiteral("10/05/2015"), QString(), Z,
     QString(), Z, QString()});
// Of contract 1's three events, only this one (in November) falls in the bimester: the one of
// October 31 and the one of 2013 are left out.
const QString kEvent1 = followUp(QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("20/11/2014"),
                                 QStringLiteral("ENG. JOSÉ"), QStringLiteral("3"), QStringLiteral("ANDAMENTO NORMAL"));
// The NULL justification becomes 255 blanks.
const QString kEvent2 = followUp(QStringLiteral("0002"), QStringLiteral("0002"), QStringLiteral("05/12/2014"),
                                 QStringLiteral("ENG. MARIA"), QStringLiteral("1"), QString());
// 1000.00 gives 00000000100000 and 100.50 gives 00000000010050, both exact to the cent.
const QString kAmendment1 =
    amendment(QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("01/2014"), QStringLiteral("15/12/2014"),
              QStringLiteral("300 DIAS"), QStringLiteral("360 DIAS"), QStringLiteral("00000000100000"),
              QStringLiteral("00000000010050"), QStringLiteral("ART 9"), QStringLiteral("ACRÉSCIMO DE SERVIÇOS"));
// The NULL value becomes Z; -50.00 puts the minus sign in the first of the 14 positions, followed
// by 13 digits. Amendment 3, dated in October, is left out.
const QString kAmendment2 = amendment(QStringLiteral("0002"), QStringLiteral("0002"), QStringLiteral("02/2014"),
                                      QStringLiteral("03/11/2014"), QString(), QString(), Z,
                                      QStringLiteral("-0000000005000"), QString(), QString());

} // namespace

// Lines come grouped by record type (works, then contracts, events and amendments), and only the
// header and the trailer carry a sequence field, as the widths in the table show.
TEST(WorksWriter, SixthBimesterWritesEveryRecordTypeWithCountersOnHeaderAndTrailerOnly)
{
    WriterTestRun t(kData);
    // The arguments are the files to write, the file key, the default scope and bimester 6
    // (November and December).
    const WriterOutput out = t.run(QStringLiteral("OBRAS"), QStringLiteral("OBRAS"), {}, 6);
    EXPECT_EQ(out.result.outcome, RunOutcome::Success);
    EXPECT_FALSE(out.logExists);
    EXPECT_TRUE(out.crLfOnly);
    const QStringList expected{header(QStringLiteral("06")), kWork1, kWork2, kContract1, kContract2, kEvent1, kEvent2,
                               kAmendment1, kAmendment2, trailer(10)};
    EXPECT_EQ(out.lines, expected);
    // The widths follow from the layouts: header and trailer 160, work 694, contract 795, event
    // 530, amendment 562.
    const int widths[] = {160, 694, 694, 795, 795, 530, 530, 562, 562, 160};
    // The loop stops at the shorter of the output and the table, so a missing line is reported by
    // the equality above instead of reading past the end.
    for (int i = 0; i < out.lines.size() && i < int(std::size(widths)); ++i)
        EXPECT_EQ(out.lines[i].size(), widths[i]) << "line " << i + 1;
}

namespace {

// Keeps every range and value sent to the file bar, and counts completions, so the exact sequence
// of calls can be compared.
class RecordingProgress : public NoProgress {
public:
    QList<int> ranges;
    QList<int> values;
    int completed = 0;
    void setFileRange(int maximum) override { ranges << maximum; }
    void setFileValue(int value) override { values << value; }
    void setFileComplete() override { ++completed; }
};

} // namespace

// One bar for the whole file: header, the eight lines of the four sections, trailer;
// it does not start again with each section, and it ends full.
TEST(WorksWriter, TheFileBarMeasuresTheWholeFile)
{
    WriterTestRun t(kData);
    RecordingProgress progress;
    // This form of run takes a list of files and a progress receiver before the scope and the
    // bimester.
    const WriterOutput out = t.run(QStringList{QStringLiteral("OBRAS")}, QStringLiteral("OBRAS"), progress, {}, 6);
    EXPECT_EQ(out.result.outcome, RunOutcome::Success);
    // The run empties the bar (range 0); the writer sets the file's range once.
    EXPECT_EQ(progress.ranges, (QList<int>{0, 10}));
    // The run's 0, the writer's 0, the header, then one step a line.
    EXPECT_EQ(progress.values, (QList<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The last line sets no value of 10; the bar is filled by the single completion call instead.
    EXPECT_EQ(progress.completed, 1);
}

TEST(WorksWriter, AnEntityGetsItsOwnWorksAndWhatHangsOnThem)
{
    WriterTestRun t(kData);
    // The entity box value gives the header code "0202" and the Câmara name; only work 2 is
    // written, with its contract, event and amendment, so the trailer counts 6.
    const WriterOutput camara =
        t.run(QStringLiteral("OBRAS"), QStringLiteral("OBRAS"), entityScope(QStringLiteral("0002 - CÂMARA")), 6);
    EXPECT_EQ(camara.lines, (QStringList{header(QStringLiteral("06"), QStringLiteral("0202"), kCamara), kWork2,
                                         kContract2, kEvent2, kAmendment2, trailer(6)}));

    // A fund run keeps the entity of its entity box: the registry has no fund.
    const WriterOutput fund = t.run(QStringLiteral("OBRAS"), QStringLiteral("OBRAS"), fundScope(QStringLiteral("10")), 6);
    // The fund scope changes the header code and name, but the lines are those of entity 1: work
    // 1, and contract 1 through its own month.
    EXPECT_EQ(fund.lines, (QStringList{header(QStringLiteral("06"), QStringLiteral("0303"),
                                              QStringLiteral("FUNDO MUNICIPAL DE SAÚDE")),
                                       kWork1, kContract1, kEvent1, kAmendment1, trailer(6)}));
}

TEST(WorksWriter, FirstBimesterComparesTheMonthAsText)
{
    WriterTestRun t(kData);
    // Work 4, registered with month "1", is not found; work 5 ("02") and its contract are.
    const WriterOutput out = t.run(QStringLiteral("OBRAS"), QStringLiteral("OBRAS"), {}, 1);
    EXPECT_EQ(out.lines,
              (QStringList{
                  header(QStringLiteral("01")),
                  work({QStringLiteral("000005"), QStringLiteral("CALÇAMENTO"), QStringLiteral("MOBILIDADE"),
                        QStringLiteral("SÃO CRISTÓVÃO"), QStringLiteral("251390"), QStringLiteral("192"),
                        QStringLiteral("00000123456789"), QStringLiteral("000"), Z, QStringLiteral("000"), Z,
                        QStringLiteral("00000123456789"), QString(), QString()}),
                  contract({QStringLiteral("0004"), QStringLiteral("000005"), QStringLiteral("CALÇAMENTO"),
                            QStringLiteral("12/2014"), QStringLiteral("PEDRA LTDA"), QStringLiteral("11222333000181"),
                            QStringLiteral("CT-4/2014"), QStringLiteral("00000100000000"), Z,
                            QStringLiteral("00000100000000"), QStringLiteral("03/02/2014"), QStringLiteral("31/12/2014"),
                            QString(), Z, QString(), Z, QString()}),
                  followUp(QStringLiteral("0005"), QStringLiteral("0004"), QStringLiteral("14/02/2014"),
                           QStringLiteral("ENG. PEDRO"), QStringLiteral("2"), QStringLiteral("ORDEM DE SERVIÇO")),
                  trailer(5)}));

    // A bimester without works writes the header and a trailer counting 2.
    const WriterOutput empty = t.run(QStringLiteral("OBRAS"), QStringLiteral("OBRAS"), {}, 3);
    EXPECT_EQ(empty.result.outcome, RunOutcome::Success);
    EXPECT_EQ(empty.lines, (QStringList{header(QStringLiteral("03")), trailer(2)}));
}

// City, resource sources and the contractor's tax number are kept as text; one that is
// empty or not a whole number is logged against its work or contract and written
// from its digits, and the file is written to its end.
TEST(WorksWriter, RegistryCodesThatAreNotWholeNumbersAreLoggedAndWrittenFromTheirDigits)
{
    // Work 7 has a city with a dash, a NULL source, a source with a letter and an empty source;
    // work 8 has a city with surrounding spaces. Contract 9 has a punctuated tax number, and
    // contract 10 has none.
    const QString data = kWriterTestBodies + kWork
        + QStringLiteral("(7, 1, '12', '2014', 'PRAÇA', 'LAZER', 'CENTRO', '25-13', NULL, 10.00, 'A1', 0, '', 0, "
                         "10.00, NULL, NULL);")
        + kWork
        + QStringLiteral("(8, 1, '12', '2014', 'POÇO', 'ÁGUA', 'SÍTIO', ' 2513 ', '1', 5.00, '2', 0, '3', 0, 5.00, "
                         "NULL, NULL);")
        + kContract
        + QStringLiteral("(9, 7, '12', '2014', 'PRAÇA', NULL, 'A LTDA', '222.333/0001-8', NULL, 98765432109.87, 0, "
                         "0, NULL, NULL, NULL, 0, NULL, 0, NULL);")
        + kContract
        + QStringLiteral("(10, 8, '12', '2014', 'POÇO', NULL, 'B LTDA', NULL, NULL, 0, 0, 0, NULL, NULL, NULL, 0, "
                         "NULL, 0, NULL);");
    WriterTestRun t(data);
    const WriterOutput out = t.run(QStringLiteral("OBRAS"), QStringLiteral("OBRAS"), {}, 6);
    // Logged problems make the outcome WithErrors, but every line is still written.
    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    ASSERT_EQ(out.lines.size(), 6);
    // '25-13' keeps its digits 2513, zero-padded to 002513; NULL and '' give 000, and 'A1' gives
    // 001.
    EXPECT_EQ(out.lines[1],
              work({QStringLiteral("000007"), QStringLiteral("PRAÇA"), QStringLiteral("LAZER"), QStringLiteral("CENTRO"),
                    QStringLiteral("002513"), QStringLiteral("000"), QStringLiteral("00000000001000"),
                    QStringLiteral("001"), Z, QStringLiteral("000"), Z, QStringLiteral("00000000001000"), QString(),
                    QString()}));
    // ' 2513 ' gives the same digits as work 7's city, but the log below has no entry for work 8's
    // city.
    EXPECT_EQ(out.lines[2],
              work({QStringLiteral("000008"), QStringLiteral("POÇO"), QStringLiteral("ÁGUA"), QStringLiteral("SÍTIO"),
                    QStringLiteral("002513"), QStringLiteral("001"), QStringLiteral("00000000000500"),
                    QStringLiteral("002"), Z, QStringLiteral("003"), Z, QStringLiteral("00000000000500"), QString(),
                    QString()}));
    // The digits of '222.333/0001-8' (11 of them) are zero-padded to 14; contract 10's NULL tax
    // number, on the next line, gives 14 zeros.
    EXPECT_EQ(out.lines[3].mid(326, 14), QStringLiteral("00022233300018"));
    EXPECT_EQ(out.lines[4].mid(326, 14), QStringLiteral("00000000000000"));
    EXPECT_EQ(out.lines[3].size(), 795);
    // Amounts are exact to the cent, however large.
    EXPECT_EQ(out.lines[3].mid(390, 14), QStringLiteral("09876543210987"));
    EXPECT_EQ(out.lines[5], trailer(6));
    const QString invalid = QStringLiteral(" Erro:4 Descrição do Erro: Informação do Registro Inválida(Campo:");
    EXPECT_EQ(out.log, (QStringList{
                           QStringLiteral("Registro:1 Sequência:2") + invalid + QStringLiteral("CODCIDADE DA OBRA: 7)"),
                           QStringLiteral("Registro:1 Sequência:2") + invalid + QStringLiteral("FONTE1 DA OBRA: 7)"),
                           QStringLiteral("Registro:1 Sequência:2") + invalid + QStringLiteral("FONTE2 DA OBRA: 7)"),
                           QStringLiteral("Registro:1 Sequência:2") + invalid + QStringLiteral("FONTE3 DA OBRA: 7)"),
                           QStringLiteral("Registro:2 Sequência:4") + invalid
                               + QStringLiteral("CNPJ DO CONTRATO: 9 DA OBRA: 7)"),
                           QStringLiteral("Registro:2 Sequência:5") + invalid
                               + QStringLiteral("CNPJ DO CONTRATO: 10 DA OBRA: 8)"),
                       }));
}
