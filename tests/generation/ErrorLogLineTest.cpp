/*
 * Tests the single line that errorLogLine builds from a record type, a sequence number, a table
 * value, a field name and an error code, and the per-code text that errorDescription gives. Each
 * table-driven case compares the whole line, so spacing and accents must match exactly. Most codes
 * use the form "Descrição do Erro: <description>(Campo:<field>)". Code 7 uses its own sentence,
 * built from the field and the table value. Codes 1 to 6 have descriptions; 0, 7, 9 and -1 get an
 * empty one.
 */
#include "generation/ErrorLogLine.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace tcezq;

namespace {

TEST(ErrorLogLine, TextOfEachForm)
{
    // Each case holds the five inputs to errorLogLine and the exact line it must return.
    struct Case {
        const char* name;
        QString reg;
        qint64 seq;
        QString tabela;
        QString campo;
        int erro;
        QString expected;
    };
    const Case cases[] = {
        {"empty court revenue code", "1", 5, "TCE", "RECEITA TCE", 1,
         QStringLiteral("Registro:1 Sequência:5 Erro:1 Descrição do Erro: Campo Vazio(Campo:RECEITA TCE)")},
        {"invalid CNPJ, code 7", "1", 12, "12345678000199", " CNPJ", 7,
         QStringLiteral("Registro:1 Sequência:12 Erro:  CNPJ Nº 12345678000199 Inválido")},
        {"invalid CPF, code 7", "1", 3, "123.456.789-0 ", " CPF", 7,
         QStringLiteral("Registro:1 Sequência:3 Erro:  CPF Nº 123.456.789-0  Inválido")},
        {"code 0 has an empty description", "2", 40, QStringLiteral("LIQUIDAÇÃO"),
         QStringLiteral("NÚMERO DA NOTA COM CARACTER INVÁLIDO"), 0,
         QStringLiteral("Registro:2 Sequência:40 Erro:0 Descrição do Erro: (Campo:NÚMERO DA NOTA "
                        "COM CARACTER INVÁLIDO)")},
        {"unknown code has an empty description", "3", 7, "X", "Y", 9,
         QStringLiteral("Registro:3 Sequência:7 Erro:9 Descrição do Erro: (Campo:Y)")},
        {"numbers are not padded", "4", 1234567, "CONTRATOS", "PROCESSO", 1,
         QStringLiteral("Registro:4 Sequência:1234567 Erro:1 Descrição do Erro: Campo Vazio(Campo:PROCESSO)")},
        {"empty field name", "1", 2, "T", "", 3,
         QStringLiteral("Registro:1 Sequência:2 Erro:3 Descrição do Erro: Registro não Encontrado(Campo:)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the general form the table value does not appear. For code 7 it becomes the number in
        // the sentence, and the field's leading blank is kept: " CNPJ" gives "Erro:  CNPJ Nº
        // 12345678000199 Inválido", with two spaces after the colon.
        const QString line = errorLogLine(c.reg, c.seq, c.tabela, c.campo, c.erro);
        EXPECT_EQ(line, c.expected);
        // The line holds no CR or LF, so one error stays on one line of the log.
        EXPECT_FALSE(line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')));
    }
}

TEST(ErrorLogLine, NumericRecordType)
{
    // The overload that takes the record type as an int must give the same text as the string "1".
    EXPECT_EQ(errorLogLine(1, 5, "TCE", "RECEITA TCE", 1),
              QStringLiteral("Registro:1 Sequência:5 Erro:1 Descrição do Erro: Campo Vazio(Campo:RECEITA TCE)"));
}

TEST(ErrorLogLine, TheSixDescriptions)
{
    const QString expected[] = {
        QStringLiteral("Campo Vazio"),
        QStringLiteral("Tabela Vazia"),
        QStringLiteral("Registro não Encontrado"),
        QStringLiteral("Informação do Registro Inválida"),
        QStringLiteral("Código da Receita não pode Receber Movimento"),
        QStringLiteral("Receita Realizada no Exercício inferior a do Bimestre"),
    };
    // Each description also appears in the full line: erro 3 gives "Erro:3 Descrição do Erro:
    // Registro não Encontrado(Campo:C)".
    for (int erro = 1; erro <= 6; ++erro) {
        SCOPED_TRACE(erro);
        EXPECT_EQ(errorDescription(erro), expected[erro - 1]);
        EXPECT_EQ(errorLogLine("1", 2, "T", "C", erro),
                  QStringLiteral("Registro:1 Sequência:2 Erro:%1 Descrição do Erro: %2(Campo:C)")
                      .arg(erro)
                      .arg(expected[erro - 1]));
    }
    // Code 7 has no description of its own here; its wording comes only from errorLogLine.
    EXPECT_EQ(errorDescription(0), QString());
    EXPECT_EQ(errorDescription(7), QString());
    EXPECT_EQ(errorDescription(-1), QString());
}

} // namespace
