// What every file shares, whatever its writer: the header names the body, and a body
// without a name is logged.
#include "WriterTestRun.h"

#include <gtest/gtest.h>

namespace {

using namespace tcezq;
using namespace tcezq::test;

const QString kData = kWriterTestBodies + QStringLiteral(
    "INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('001', 'RECURSOS ORDINÁRIOS');"
    "INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1112.02.00', 'IPTU', '11120200');"
    "INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, FONCODIGO, TOTOR) VALUES (1, '1112.02.00', 1, 'N', '001', 1000);"
    "INSERT INTO RECEIT (NUMLAN, FICHA, DTLAN, VAREC) VALUES (1, 1, '15.01.2014', 100.00);");

// A body without a name still gets its file, and the header's missing name is logged.
TEST(WriterHeader, ABodyWithoutANameIsLogged)
{
    WriterTestRun t(kData + QStringLiteral("UPDATE TABEMPRESA SET NOME = '' WHERE EMPRESA = 1;"));
    const WriterOutput out =
        t.run(QStringLiteral("REC"), QStringLiteral("REC0114S"), entityScope(QStringLiteral("0001 - ")));
    EXPECT_EQ(out.result.outcome, RunOutcome::WithErrors);
    ASSERT_EQ(out.lines.size(), 4);
    EXPECT_EQ(out.lines[0].size(), 160);
    EXPECT_EQ(out.log, QStringList{QStringLiteral(
                           "Registro:0 Sequência:1 Erro:1 Descrição do Erro: Campo Vazio(Campo:NOME DO ÓRGÃO NO "
                           "CABEÇALHO)")});
}

// A court code longer than its four places is cut and logged; a control character in
// the name becomes a blank and is logged; the header keeps its width.
TEST(WriterHeader, ACourtCodeTooLongOrAControlCharacterInTheNameIsLogged)
{
    WriterTestRun t(kData + QStringLiteral("UPDATE TABEMPRESA SET COD_TCE = '01019', "
                                           "NOME = 'PREFEITURA' || ASCII_CHAR(9) || 'MUNICIPAL' WHERE EMPRESA = 1;"));
    const WriterOutput out =
        t.run(QStringLiteral("REC"), QStringLiteral("REC0114S"), entityScope(QStringLiteral("0001 - ")));
    ASSERT_EQ(out.lines.size(), 4);
    EXPECT_EQ(out.lines[0].size(), 160);
    EXPECT_EQ(out.lines[0].mid(36, 4 + 20), QStringLiteral("0101PREFEITURA MUNICIPAL"));
    const QString invalid = QStringLiteral("Registro:0 Sequência:1 Erro:4 Descrição do Erro: Informação do Registro "
                                           "Inválida(Campo:");
    EXPECT_EQ(out.log, (QStringList{invalid + QStringLiteral("CÓDIGO DO ÓRGÃO NO CABEÇALHO COM MAIS DE 4 CARACTERES)"),
                                    invalid + QStringLiteral("NOME DO ÓRGÃO NO CABEÇALHO COM CARACTERE DE CONTROLE)")}));
}

} // namespace
