/*
 * Tests for ErrorTranslator, which turns database error text into message boxes. A
 * RecordingDialogs records each box and each quit request, and a callback answers whether the
 * database is locked. Several rules can match one text, and each match adds a box in order. A
 * deadlock adds a warning first and then requests that the program quit. The lock callback is
 * called only for lock-style errors, and a failed check adds a generic box after any earlier
 * matches.
 */
#include "app/ErrorTranslator.h"
#include "RecordingDialogs.h"

#include <gtest/gtest.h>

using namespace tcezq;
using tcezq::test::RecordingDialogs;

namespace {

// Messages separate their lines with "\r", while errorExtract starts its excerpt with "\n".
const QString CR = QStringLiteral("\r");

// Builds a successful lock check. The second argument is the lock flag, where "S" means locked and
// "N" means not locked.
LockState lockState(const char* banco, const char* nome = "", const char* msg = "")
{
    return LockState{true, QString::fromUtf8(banco), QString::fromUtf8(nome), QString::fromUtf8(msg)};
}

struct Translation {
    RecordingDialogs dialogs;
    // Counts calls to the lock callback, so tests can prove it was or was not consulted.
    int lockChecks = 0;
};

void translate(Translation& run, const QString& e, LockState lock = lockState("N"))
{
    // The lambda captures run by reference to count calls and captures lock by value, so it
    // returns the same state each time.
    ErrorTranslator t(run.dialogs, [&run, lock] {
        ++run.lockChecks;
        return lock;
    });
    // translate returns true in every case these tests cover.
    EXPECT_TRUE(t.translate(e));
}

} // namespace

TEST(ErrorTranslator, ForeignKeyShowsTheConstraintNameWithItsClosingQuote)
{
    Translation run;
    const QString e = QStringLiteral("violation of FOREIGN KEY constraint \"FK_DESDIS_1\" on table \"DESDIS\"");
    translate(run, e);
    ASSERT_EQ(run.dialogs.boxes.size(), 1);
    EXPECT_EQ(run.dialogs.boxes[0].title, QStringLiteral("Erro"));
    EXPECT_EQ(run.dialogs.boxes[0].icon, MsgIcon::Error);
    EXPECT_EQ(run.dialogs.boxes[0].text,
              QStringLiteral("Atenção!!! ") + CR + CR
                  + QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar ou "
                                   "excluir...")
                  + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
                  + QStringLiteral(" Erro de chave estrangeira:\nFK_DESDIS_1\""));
    // The foreign-key rule never consults the lock state.
    EXPECT_EQ(run.lockChecks, 0);
}

TEST(ErrorTranslator, ExtractRunsToTheEndWithoutAQuote)
{
    // Returns "\n" plus the text from the given index through the first double quote, closing
    // quote included. With no quote it runs to the end: from index 2, "a FK_X\" b\" c" gives
    // "\nFK_X\"".
    EXPECT_EQ(errorExtract(QStringLiteral("x VALOR_MENOR_ANULADO at trigger"), 2),
              QStringLiteral("\nVALOR_MENOR_ANULADO at trigger"));
    EXPECT_EQ(errorExtract(QStringLiteral("a FK_X\" b\" c"), 2), QStringLiteral("\nFK_X\""));
}

TEST(ErrorTranslator, UpperCasesAsciiOnly)
{
    // Only a to z are upper-cased, so accented letters such as ç and ã stay lowercase.
    EXPECT_EQ(asciiUpper(QStringLiteral("Operação não permitida")), QStringLiteral("OPERAçãO NãO PERMITIDA"));
}

// Primary-key and unique-index errors share one message and append the ASCII-upper-cased original.
// "must have a value" shows no original, and text that matches no rule gets a generic prefix
// followed by the unchanged text.
TEST(ErrorTranslator, EachRuleItsMessage)
{
    struct Case {
        const char* name;
        QString error;
        QString expected;
    };
    const QString att = QStringLiteral("Atenção!!! ") + CR + CR;
    const QString pk = QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_RECTAB\" on table");
    const QString uq = QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index \"IX\"");
    const QString nul = QStringLiteral("Field CODRE must have a value");
    const QString col = QStringLiteral("Dynamic SQL Error Column unknown XPTO");
    const QString val = QStringLiteral("exception 5 VALOR_MENOR_ANULADO\" valor");
    const QString other = QStringLiteral("I/O error during \"open\" operation");
    const Case cases[] = {
        {"primary key", pk,
         att + QStringLiteral("Violação de Chave Primária! Registro já Existe...") + CR + CR
             + QStringLiteral("A Operação será cancelada.") + CR + asciiUpper(pk)},
        {"unique index", uq,
         att + QStringLiteral("Violação de Chave Primária! Registro já Existe...") + CR + CR
             + QStringLiteral("A Operação será cancelada.") + CR + asciiUpper(uq)},
        {"must have a value", nul,
         att + QStringLiteral("Campo de Preencimento Obrigatório!!!") + CR + CR
             + QStringLiteral("Favor Informar um Valor")},
        {"column unknown", col,
         att + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...") + CR
             + QStringLiteral("Efetuar Atualização do TABDEF...") + CR + CR
             + QStringLiteral("Pode ser Necessário Atualizar o Banco do Exercicio Anterior") + CR + CR
             + QStringLiteral("Erro Campo Não Encontrado:") + asciiUpper(col)},
        {"valor menor anulado", val,
         att
             + QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
                              "existir uma anulação! ")
             + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
             + QStringLiteral(" Checagem:\nVALOR_MENOR_ANULADO\"")},
        {"nothing matches", other, QStringLiteral("Ocorreram Problemas...") + CR + other},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case name, and a fresh Translation per case keeps box counts
        // from adding up.
        SCOPED_TRACE(c.name);
        Translation run;
        translate(run, c.error);
        ASSERT_EQ(run.dialogs.boxes.size(), 1);
        EXPECT_EQ(run.dialogs.boxes[0].title, QStringLiteral("Erro"));
        EXPECT_EQ(run.dialogs.boxes[0].icon, MsgIcon::Error);
        EXPECT_EQ(run.dialogs.boxes[0].text, c.expected);
        EXPECT_EQ(run.dialogs.quitRequests, 0);
    }
}

TEST(ErrorTranslator, DeadlockAndPrimaryKeyShowTwoBoxesThenEndTheProgram)
{
    Translation run;
    const QString e = QStringLiteral("deadlock; update conflicts with concurrent update PK_X");
    // The text contains both "deadlock" and "PK_", so two rules match.
    translate(run, e);
    ASSERT_EQ(run.dialogs.boxes.size(), 2);
    // The deadlock warning comes first with a Warning icon, the primary-key box follows and the
    // program is asked to quit once.
    EXPECT_EQ(run.dialogs.boxes[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(run.dialogs.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(run.dialogs.boxes[0].text,
              QStringLiteral("Ocorreram Problemas e o sistema será finalizado!") + CR + CR
                  + QStringLiteral("Tente novamente! Se persistir o problema entre em contato com seu representante "
                                   "ou suporte técnico, informando o problema abaixo.")
                  + CR + CR + QStringLiteral("Descrição do problema: ") + CR + e);
    EXPECT_TRUE(run.dialogs.boxes[1].text.contains(QStringLiteral("Violação de Chave Primária!")));
    EXPECT_EQ(run.dialogs.quitRequests, 1);
}

TEST(ErrorTranslator, LockedDatabaseNamesWhoLockedIt)
{
    Translation run;
    const QString e = QStringLiteral("Operação não permitida, banco de dados bloqueado!");
    translate(run, e, lockState("S", "MARIA", "Fechamento do mês"));
    ASSERT_EQ(run.dialogs.boxes.size(), 1);
    // The lock callback runs once. A lock flag of "S" adds the user's name and message, and the
    // original error comes last after "Erro:".
    EXPECT_EQ(run.lockChecks, 1);
    EXPECT_EQ(run.dialogs.boxes[0].text,
              QStringLiteral("Atenção!!! ") + CR + CR
                  + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!") + CR + CR
                  + QStringLiteral("A Operação será cancelada.") + CR + CR
                  + QStringLiteral("Usuário responsável pelo bloqueio: MARIA") + CR
                  + QStringLiteral("Mensagem do usuário: Fechamento do mês") + CR + CR + QStringLiteral("Erro:") + e);
}

TEST(ErrorTranslator, LockStyleErrorOnAnUnlockedDatabaseShowsTheTextUnchanged)
{
    Translation run;
    const QString e = QStringLiteral("Falha catastrófica");
    translate(run, e, lockState("N"));
    ASSERT_EQ(run.dialogs.boxes.size(), 1);
    // A lock-style error on a database whose flag is "N" shows exactly the original text, with no
    // prefix.
    EXPECT_EQ(run.dialogs.boxes[0].text, e);
}

TEST(ErrorTranslator, FailedLockCheckCancelsEarlierMatches)
{
    Translation run;
    const QString e = QStringLiteral("PK_X Falha catastrófica");
    // A default LockState stands for a failed lock check. The primary-key box from the earlier
    // match is still shown, followed by the generic box with the full text.
    translate(run, e, LockState{});
    ASSERT_EQ(run.dialogs.boxes.size(), 2);
    EXPECT_TRUE(run.dialogs.boxes[0].text.contains(QStringLiteral("Violação de Chave Primária!")));
    EXPECT_EQ(run.dialogs.boxes[1].text, QStringLiteral("Ocorreram Problemas...") + CR + e);
}
