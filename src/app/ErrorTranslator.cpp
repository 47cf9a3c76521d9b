/*
 * Turns database error text into message boxes. translate upper-cases the text with asciiUpper,
 * then tests it against a run of independent substring rules, each showing its own box through
 * dialogs_, so one error can raise several boxes. The lock rule asks lockCheck_ for the
 * maintenance lock before choosing its box, and a generic box is shown when no rule ended up
 * matched.
 */
#include "app/ErrorTranslator.h"

#include "app/Dialogs.h"

namespace tcezq {
namespace {

const QChar CR = QLatin1Char('\r');

} // namespace

// Only a to z change, one character for one, so the result keeps the input's length and an index
// found in it points to the same place in the original text; for example "Operação" becomes
// "OPERAçãO".
QString asciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString errorExtract(const QString& e, int pos)
{
    // Example: for e = constraint "FK_ITEM" on, with pos at the F, the first quote from pos is the
    // one after ITEM, so the result is a line feed followed by FK_ITEM and that quote.
    const int quote = e.indexOf(QLatin1Char('"'), pos);
    const int end = quote < 0 ? e.size() : quote + 1;
    return QStringLiteral("\n") + e.mid(pos, end - pos);
}

ErrorTranslator::ErrorTranslator(Dialogs& dialogs, LockCheck lockCheck)
    : dialogs_(dialogs), lockCheck_(std::move(lockCheck))
{
}

bool ErrorTranslator::translate(const QString& e)
{
    const QString up = asciiUpper(e);
    const QString errorTitle = QStringLiteral("Erro");
    const QString atencao = QStringLiteral("Atenção!!! ") + CR + CR;
    bool matched = false;

    if (up.contains(QLatin1String("DEADLOCK"))) {
        matched = true;
        dialogs_.message(MsgIcon::Warning, QStringLiteral("Atenção"),
                         QStringLiteral("Ocorreram Problemas e o sistema será finalizado!") + CR + CR
                             + QStringLiteral("Tente novamente! Se persistir o problema entre em contato com seu "
                                              "representante ou suporte técnico, informando o problema abaixo.")
                             + CR + CR + QStringLiteral("Descrição do problema: ") + CR + e);
        // Asks the program to quit but does not return, so the later rules still test the same
        // text.
        dialogs_.requestQuit();
    }

    if (int pos = up.indexOf(QLatin1String("VALOR_MENOR_ANULADO")); pos >= 0) {
        matched = true;
        dialogs_.message(MsgIcon::Error, errorTitle,
                         atencao
                             + QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo "
                                              "devido já existir uma anulação! ")
                             + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
                             + QStringLiteral(" Checagem:") + errorExtract(e, pos));
    }

    if (int pos = up.indexOf(QLatin1String("FK_")); pos >= 0) {
        matched = true;
        dialogs_.message(MsgIcon::Error, errorTitle,
                         atencao
                             + QStringLiteral("Existem Registros que dependem do Registro que você está tentando "
                                              "alterar ou excluir...")
                             + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
                             + QStringLiteral(" Erro de chave estrangeira:") + errorExtract(e, pos));
    }

    // This box shows the upper-cased text rather than the original.
    if (up.contains(QLatin1String("UNIQUE INDEX")) || up.contains(QLatin1String("PK_"))) {
        matched = true;
        dialogs_.message(MsgIcon::Error, errorTitle,
                         atencao + QStringLiteral("Violação de Chave Primária! Registro já Existe...") + CR + CR
                             + QStringLiteral("A Operação será cancelada.") + CR + up);
    }

    if (up.contains(QLatin1String("MUST HAVE A VALUE"))) {
        matched = true;
        dialogs_.message(MsgIcon::Error, errorTitle,
                         atencao + QStringLiteral("Campo de Preencimento Obrigatório!!!") + CR + CR
                             + QStringLiteral("Favor Informar um Valor"));
    }

    if (up.contains(QLatin1String("COLUMN UNKNOWN"))) {
        matched = true;
        dialogs_.message(MsgIcon::Error, errorTitle,
                         atencao + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...") + CR
                             + QStringLiteral("Efetuar Atualização do TABDEF...") + CR + CR
                             + QStringLiteral("Pode ser Necessário Atualizar o Banco do Exercicio Anterior") + CR
                             + CR + QStringLiteral("Erro Campo Não Encontrado:") + up);
    }

    // The accented letters are written in lower case because asciiUpper leaves them unchanged:
    // "Operação não permitida" upper-cases to "OPERAçãO NãO PERMITIDA".
    if (up.contains(QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))
        || up.contains(QStringLiteral("FALHA CATASTRóFICA"))) {
        // An empty lockCheck_ gives a default LockState, whose ok is false, so the failed-check
        // branch is taken.
        const LockState lock = lockCheck_ ? lockCheck_() : LockState{};
        // Setting matched to false here also drops the matches of the rules above, so the generic
        // box then follows their boxes.
        if (!lock.ok) {
            // The check could not be made: nothing counts as matched.
            matched = false;
        } else {
            matched = true;
            if (lock.bloqBanco == QLatin1String("S")) {
                dialogs_.message(MsgIcon::Error, errorTitle,
                                 atencao
                                     + QStringLiteral("Operação não permitida, banco de dados bloqueado para "
                                                      "manutenção!")
                                     + CR + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
                                     + QStringLiteral("Usuário responsável pelo bloqueio: ") + lock.bloqNome + CR
                                     + QStringLiteral("Mensagem do usuário: ") + lock.bloqMsg + CR + CR
                                     + QStringLiteral("Erro:") + e);
            } else {
                // When the database is not blocked, only the original text is shown.
                dialogs_.message(MsgIcon::Error, errorTitle, e);
            }
        }
    }

    // This is the generic box for text no rule claimed, or for text whose lock check failed.
    if (!matched)
        dialogs_.message(MsgIcon::Error, errorTitle, QStringLiteral("Ocorreram Problemas...") + CR + e);
    // Callers rely on true whatever was shown.
    return true;
}

} // namespace tcezq
