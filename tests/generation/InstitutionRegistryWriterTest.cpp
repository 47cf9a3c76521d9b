// The institution registry file (A42, court Annex 42) written through the real
// generation run: whole lines of every record type and the log lines of every check,
// for the consolidated body, an entity of type 1, the council (type 2) and a fund.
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
const QString kInstituto = QStringLiteral("INSTITUTO DE PREVIDÊNCIA");

QString header(const QString& code, const QString& name)
{
    return QStringLiteral("0ANEXO42   201401O09:07:4505/03/2014") + code + pad(name, 100) + blanks(10)
           + QStringLiteral("0000000001");
}

// Entity 1 (type 1, the prefeitura) with its expense authoriser and a period in
// force today (05/03/2014); entity 2 (type 2, the council) with an address but no
// authoriser of its own and a period that ended in 2012; entity 3 of a type outside
// the nature table, indirect administration, nothing else filled in. Units of the
// legislative (01) and the executive (02) powers, one without its law, and a
// technical unit (99) that is never written; an authoriser registered for the
// health fund.
const QString kRegistry = QStringLiteral(
    "UPDATE CADCLI SET CID = 'VALE QUIETO', EST = 'ZQ', AUTORIZN = 'PEDRO ÁLVARES CABRAL', "
    "AUTORIZC = 'CONTADOR GERAL';"
    "UPDATE TABEMPRESA SET TIPO = '1', ADM = 'D', CGC = '12.345.678/0001-95', ENDERECO = 'PRAÇA DA MATRIZ, 1', "
    "BAIRRO = 'CENTRO', CEP = '59.000-000', INIMANDATO_ORDENA = '2013', FIMMANDATO_ORDENA = '2016', "
    "NOME_ORDENA = 'JOSÉ DA SILVA', CPF_ORDENA = '123.456.789-09', CARGO_ORDENA = 'PREFEITO MUNICIPAL', "
    "END_ORDENA = 'RUA DO SOL, 10', BAIRRO_ORDENA = 'ALTO', CEP_ORDENA = '59.000-100', "
    "CIDADE_ORDENA = 'VALE QUIETO', UF_ORDENA = 'ZQ' WHERE EMPRESA = 1;"
    "UPDATE TABEMPRESA SET TIPO = '2', ADM = 'D', CGC = '98.765.432/0001-10', ENDERECO = 'RUA DA CÂMARA, 5', "
    "BAIRRO = 'CENTRO', CEP = '59000000' WHERE EMPRESA = 2;"
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE, TIPO, ADM) VALUES (3, 'INSTITUTO DE PREVIDÊNCIA', '0404', "
    "'11', 'I');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, LEI_NUMERO, DT_LEI) VALUES "
    "('01', '001', '01', 'CÂMARA MUNICIPAL', '0100101', 512, '1997-02-14');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, LEI_NUMERO, DT_LEI) VALUES "
    "('02', '001', '01', 'GABINETE DO PREFEITO', '0200101', 513, '1997-02-14');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, LEI_NUMERO, DT_LEI) VALUES "
    "('02', '004', '01', 'FUNDO MUNICIPAL DE SAÚDE', '0200401', 698, '2001-06-11');"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, LEI_NUMERO, DT_LEI) VALUES "
    "('02', '008', '01', 'ENCARGOS GERAIS', '0200801', NULL, NULL);"
    "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, LEI_NUMERO, DT_LEI) VALUES "
    "('99', '999', '99', 'UNIDADE TÉCNICA', '9999999', NULL, NULL);"
    "INSERT INTO ORDENPER (EMPRESA, PERINICI, PERFINAL, AUTORIZADOR_NOME, AUTORIZADOR_CARGO, CPF) VALUES "
    "(1, '2013-01-01', '2016-12-31', 'JOSÉ DA SILVA', 'PREFEITO MUNICIPAL', '123.456.789-09');"
    "INSERT INTO ORDENPER (EMPRESA, PERINICI, PERFINAL, AUTORIZADOR_NOME, AUTORIZADOR_CARGO, CPF) VALUES "
    "(2, '2011-01-01', '2012-12-31', 'ANTIGO PRESIDENTE', 'PRESIDENTE', '111.111.111-11');"
    "INSERT INTO TABAUTORIZADOR (CODLO, NOME, CARGO, CPF) VALUES "
    "('0200401', 'MARIA DA SAÚDE', 'SECRETÁRIA DE SAÚDE', '987.654.321-00');");

const QString kLaw = QStringLiteral("INSERT INTO PARAMORC (ID, LEI, DTLEI) VALUES (1, '1.500/2013', '2013-12-20');");
const QString kLawWithoutDate = QStringLiteral("INSERT INTO PARAMORC (ID, LEI, DTLEI) VALUES (1, '1.500/2013', NULL);");

QString institution(const QString& number, const QString& name, const QString& cnpj, const QString& adm,
                    const QString& natureza, const QString& lawDate, const QString& address, const QString& district,
                    const QString& cep)
{
    return QStringLiteral("1") + number + pad(name, 100) + cnpj + QStringLiteral("1") + adm + natureza
           + QStringLiteral("1") + pad(QStringLiteral("1.500/2013"), 20) + lawDate + pad(address, 50)
           + pad(district, 50) + blanks(60) + cep + pad(QStringLiteral("VALE QUIETO"), 50) + QStringLiteral("ZQ");
}

QString prefeitura(const QString& lawDate = QStringLiteral("20/12/2013"))
{
    // The postal code loses only its dot before zero-filling.
    return institution(QStringLiteral("0000000001"), kPrefeitura, QStringLiteral("12345678000195"),
                       QStringLiteral("1"), QStringLiteral("11"), lawDate, QStringLiteral("PRAÇA DA MATRIZ, 1"),
                       QStringLiteral("CENTRO"), QStringLiteral("059000-000"));
}

QString camara(const QString& lawDate = QStringLiteral("20/12/2013"))
{
    return institution(QStringLiteral("0000000002"), kCamara, QStringLiteral("98765432000110"), QStringLiteral("1"),
                       QStringLiteral("03"), lawDate, QStringLiteral("RUA DA CÂMARA, 5"), QStringLiteral("CENTRO"),
                       QStringLiteral("0059000000"));
}

// A type outside the nature table leaves the nature blank.
const QString kInstitutoLine =
    institution(QStringLiteral("0000000003"), kInstituto, QStringLiteral("00000000000000"), QStringLiteral("2"),
                QStringLiteral("  "), QStringLiteral("20/12/2013"), QString(), QString(), QStringLiteral("0000000000"));

const QString kPrefeituraResponsible =
    QStringLiteral("2") + QStringLiteral("12345678909") + pad(QStringLiteral("JOSÉ DA SILVA"), 100)
    + pad(QStringLiteral("PREFEITO MUNICIPAL"), 30) + QStringLiteral("3") + QStringLiteral("01/01/2013")
    + QStringLiteral("31/12/2016") + pad(QStringLiteral("RUA DO SOL, 10"), 50) + pad(QStringLiteral("ALTO"), 50)
    + blanks(55) + QStringLiteral("059000-100") + pad(QStringLiteral("VALE QUIETO"), 30) + QStringLiteral("ZQ")
    + QStringLiteral("0000000001");

// Nobody registered: no mandate years, twenty blanks.
QString nobody(const QString& number)
{
    return QStringLiteral("2") + QStringLiteral("00000000000") + blanks(130) + QStringLiteral("3") + blanks(20)
           + blanks(155) + QStringLiteral("0000000000") + blanks(32) + number;
}

QString unit(const QString& codlo, const QString& name, const QString& law, const QString& lawDate,
             const QString& gestora)
{
    return QStringLiteral("3") + codlo + pad(name, 100) + QStringLiteral("00000000000000") + QStringLiteral("1")
           + pad(law, 20) + pad(lawDate, 10) + blanks(160) + QStringLiteral("0000000000") + blanks(52) + gestora;
}

QString unitResponsible(const QString& cpf, const QString& name, const QString& post, const QString& codlo)
{
    return QStringLiteral("4") + cpf + pad(name, 100) + pad(post, 30) + QStringLiteral("3") + blanks(175)
           + QStringLiteral("0000000000") + blanks(32) + codlo;
}

const QString kCamaraUnitCode = QStringLiteral("0000100101");
const QString kGabinete = QStringLiteral("0000200101");
const QString kSaude = QStringLiteral("0000200401");
const QString kEncargos = QStringLiteral("0000200801");

QString camaraUnit(const QString& gestora)
{
    return unit(kCamaraUnitCode, QStringLiteral("CÂMARA MUNICIPAL"), QStringLiteral("512"), QStringLiteral("14/02/1997"),
                gestora);
}

QStringList executiveUnits(const QString& gestora)
{
    return {unit(kGabinete, QStringLiteral("GABINETE DO PREFEITO"), QStringLiteral("513"), QStringLiteral("14/02/1997"),
                 gestora),
            unit(kSaude, QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"), QStringLiteral("698"),
                 QStringLiteral("11/06/2001"), gestora),
            unit(kEncargos, QStringLiteral("ENCARGOS GERAIS"), QString(), QString(), gestora)};
}

// The client record's authoriser: name and post, no CPF.
QString clientAuthoriser(const QString& codlo)
{
    return unitResponsible(QStringLiteral("00000000000"), QStringLiteral("PEDRO ÁLVARES CABRAL"),
                           QStringLiteral("CONTADOR GERAL"), codlo);
}

// The prefeitura's period in force.
QString mayor(const QString& codlo)
{
    return unitResponsible(QStringLiteral("12345678909"), QStringLiteral("JOSÉ DA SILVA"),
                           QStringLiteral("PREFEITO MUNICIPAL"), codlo);
}

QString logLine(int seq, const QString& campo)
{
    return QStringLiteral("Registro:1 Sequência:%1 Erro:1 Descrição do Erro: Campo Vazio(Campo:%2)").arg(seq).arg(campo);
}

const QString kNoResponsible = QStringLiteral("NOME DO RESPONSÁVEL DA UNIDADE GESTORA");
const QString kNoLawDate = QStringLiteral("DATA DA LEI ORÇAMENTÁRIA");
const QString kNoUnitLawDate = QStringLiteral("DATA DA LEI DA UNIDADE ORÇAMENTÁRIA: 0200801");

QStringList entityOneLines(const QString& header)
{
    return QStringList{header, prefeitura(), kPrefeituraResponsible} + executiveUnits(QStringLiteral("0000000001"))
           + QStringList{mayor(kGabinete), mayor(kSaude), mayor(kEncargos), QStringLiteral("9")};
}

struct Case {
    const char* name;
    QString data;
    WriterScope scope;
    QStringList lines;
    QStringList log;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class InstitutionRegistryWriterTest : public ::testing::TestWithParam<Case> {};

TEST_P(InstitutionRegistryWriterTest, WritesTheWholeFile)
{
    const Case& c = GetParam();
    WriterTestRun t(kWriterTestBodies + kRegistry + c.data);
    const WriterOutput out = t.run(QStringLiteral("A42"), QStringLiteral("A420114"), c.scope);

    EXPECT_EQ(out.result.outcome, c.log.isEmpty() ? RunOutcome::Success : RunOutcome::WithErrors)
        << out.result.error.toStdString();
    EXPECT_TRUE(out.crLfOnly);
    ASSERT_EQ(out.lines.size(), c.lines.size()) << out.lines.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(out.lines[i], c.lines[i]) << "line " << i + 1;
    const QHash<QChar, int> widths{{QLatin1Char('0'), 160}, {QLatin1Char('1'), 382}, {QLatin1Char('2'), 370},
                                   {QLatin1Char('3'), 388}, {QLatin1Char('4'), 370}, {QLatin1Char('9'), 1}};
    for (int i = 0; i < out.lines.size(); ++i)
        EXPECT_EQ(out.lines[i].size(), widths.value(out.lines[i].at(0))) << "line " << i + 1;
    EXPECT_EQ(out.log, c.log);
    EXPECT_EQ(out.logExists, !c.log.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, InstitutionRegistryWriterTest,
    ::testing::Values(
        // Every institution, every responsible person, every unit but the technical
        // one managed by the entity of type 1; no entity for the authoriser look-up,
        // so the units take their own authoriser or the client record's.
        Case{"Consolidated",
             kLaw,
             {},
             QStringList{header(QStringLiteral("0101"), kPrefeitura), prefeitura(), camara(), kInstitutoLine,
                         kPrefeituraResponsible, nobody(QStringLiteral("0000000002")),
                         nobody(QStringLiteral("0000000003")), camaraUnit(QStringLiteral("0000000001"))}
                 + executiveUnits(QStringLiteral("0000000001"))
                 + QStringList{clientAuthoriser(kCamaraUnitCode), clientAuthoriser(kGabinete),
                               unitResponsible(QStringLiteral("98765432100"), QStringLiteral("MARIA DA SAÚDE"),
                                               QStringLiteral("SECRETÁRIA DE SAÚDE"), kSaude),
                               clientAuthoriser(kEncargos), QStringLiteral("9")},
             {logLine(6, kNoResponsible), logLine(7, kNoResponsible), logLine(11, kNoUnitLawDate)}},
        // Type 1: the executive's units; the period in force names the authoriser of
        // every unit, the health fund's own included.
        Case{"EntityOfType1",
             kLaw,
             entityScope(QStringLiteral("0001 - PREFEITURA MUNICIPAL DE VALE QUIETO")),
             entityOneLines(header(QStringLiteral("0101"), kPrefeitura)),
             {logLine(6, kNoUnitLawDate)}},
        // The fund's entity decides, as for the entity itself.
        Case{"FundOfEntity1",
             kLaw,
             fundScope(QStringLiteral("10")),
             entityOneLines(header(QStringLiteral("0303"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE"))),
             {logLine(6, kNoUnitLawDate)}},
        // Type 2, the council: the legislative's units, managed by the council; its
        // period ended and it has no authoriser of its own, nor has the unit, so the
        // client record's name and post with eleven zeros.
        Case{"EntityOfType2",
             kLaw,
             entityScope(QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO")),
             {header(QStringLiteral("0202"), kCamara), camara(), nobody(QStringLiteral("0000000002")),
              camaraUnit(QStringLiteral("0000000002")), clientAuthoriser(kCamaraUnitCode), QStringLiteral("9")},
             {logLine(3, kNoResponsible)}},
        Case{"BudgetLawWithoutDate",
             kLawWithoutDate,
             entityScope(QStringLiteral("0002 - CÂMARA MUNICIPAL DE VALE QUIETO")),
             {header(QStringLiteral("0202"), kCamara), camara(blanks(10)), nobody(QStringLiteral("0000000002")),
              camaraUnit(QStringLiteral("0000000002")), clientAuthoriser(kCamaraUnitCode), QStringLiteral("9")},
             {logLine(2, kNoLawDate), logLine(3, kNoResponsible)}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Two entities registered as type 1 do not stop the run: the units of the
// consolidated body are managed by the lower-numbered one.
TEST(InstitutionRegistryWriter, TwoEntitiesOfType1TakeTheFirst)
{
    WriterTestRun t(kWriterTestBodies + kRegistry + kLaw
                    + QStringLiteral("UPDATE TABEMPRESA SET TIPO = '1' WHERE EMPRESA = 3;"
                                     "UPDATE TABEMPRESA SET TIPO = '1' WHERE EMPRESA = 2;"
                                     "UPDATE TABEMPRESA SET TIPO = '4' WHERE EMPRESA = 1;"));
    const WriterOutput out = t.run(QStringLiteral("A42"), QStringLiteral("A420114"));

    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors) << out.result.error.toStdString();
    QStringList units;
    for (const QString& line : out.lines)
        if (line.startsWith(QLatin1Char('3')))
            units << line;
    EXPECT_EQ(units, QStringList{camaraUnit(QStringLiteral("0000000002"))} + executiveUnits(QStringLiteral("0000000002")));
}

} // namespace
