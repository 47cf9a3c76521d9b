/*
 * Implements the Dialogs interface for a terminal session. Each box is first printed to out_ as a
 * bracketed line, so out_ keeps a record of every message and question. A question is then settled
 * in a fixed order: the answer preset from the command line (answer_ for yes/no questions, choice_
 * for choices), then a prompt on stderr read from stdin when stdin is a terminal, and otherwise a
 * fixed fallback of No, Cancel or no choice. The chosen answer is echoed to out_ as an "-> ..."
 * line, except when it is read from the terminal.
 */
#include "cli/TerminalDialogs.h"

#include "platform/Terminal.h"

#include <QByteArray>

namespace tcezq::cli {

// Replaces CR LF before lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb"; any CR left over is
// then a bare one and becomes a line feed.
QString terminalText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Writes the text as raw UTF-8 bytes with no conversion to the locale. The flush makes each piece
// appear at once, so a question printed to out_ is visible before the prompt on stderr waits on
// stdin.
void print(std::FILE* f, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    std::fflush(f);
}

namespace {

// The word shown before the title in a message line; None, and any value the switch does not list,
// gives "mensagem".
const char* iconWord(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return "informação";
    case MsgIcon::Warning: return "atenção";
    case MsgIcon::Error: return "erro";
    case MsgIcon::Question: return "pergunta";
    case MsgIcon::None: break;
    }
    return "mensagem";
}

} // namespace

void TerminalDialogs::message(MsgIcon icon, const QString& title, const QString& text)
{
    // Only message boxes are counted; questions and choices leave messageCount unchanged.
    ++messages_;
    print(out_, QStringLiteral("[%1: %2] %3\n").arg(QString::fromUtf8(iconWord(icon)), title, terminalText(text)));
}

bool TerminalDialogs::askYesNo(const QString& title, const QString& text, bool defaultYes)
{
    print(out_, QStringLiteral("[pergunta: %1] %2\n").arg(title, terminalText(text)));
    // A preset Yes or No wins over the terminal and over defaultYes, and is echoed so the record
    // shows what was answered; Answer::Ask falls through.
    if (answer_ == Answer::Yes || answer_ == Answer::No) {
        const bool yes = answer_ == Answer::Yes;
        print(out_, yes ? QStringLiteral("-> Sim\n") : QStringLiteral("-> Não\n"));
        return yes;
    }
    // With no terminal on stdin the answer is No even when defaultYes is true, and the reason is
    // written to out_.
    if (!isTerminal(StandardStream::Input)) {
        print(out_, QStringLiteral("-> Não (sem terminal para perguntar)\n"));
        return false;
    }
    for (;;) {
        // The capital letter in the prompt marks the default that an empty line takes.
        print(stderr, defaultYes ? QStringLiteral("Sim/Não [S/n]? ") : QStringLiteral("Sim/Não [s/N]? "));
        char line[64];
        // End of input or a read error gives No, whatever defaultYes is.
        if (!std::fgets(line, sizeof line, stdin))
            return false;
        // Trimmed and lowercased, so "  SIM\n" becomes "sim" and counts as yes. Any other reply,
        // such as "talvez", repeats the prompt. A reply longer than the buffer is read in pieces,
        // each piece judged as its own line.
        const QString a = QString::fromLocal8Bit(line).trimmed().toLower();
        if (a.isEmpty())
            return defaultYes;
        if (a == QLatin1String("s") || a == QLatin1String("sim") || a == QLatin1String("y"))
            return true;
        if (a == QLatin1String("n") || a == QLatin1String("nao") || a == QLatin1String("não"))
            return false;
    }
}

// Follows askYesNo, but there is no default: an empty line, "c" or "cancelar", end of input, and a
// missing terminal all give Cancel. A preset Yes or No still wins first.
YesNoCancel TerminalDialogs::askYesNoCancel(const QString& title, const QString& text)
{
    print(out_, QStringLiteral("[pergunta: %1] %2\n").arg(title, terminalText(text)));
    if (answer_ == Answer::Yes || answer_ == Answer::No) {
        const bool yes = answer_ == Answer::Yes;
        print(out_, yes ? QStringLiteral("-> Sim\n") : QStringLiteral("-> Não\n"));
        return yes ? YesNoCancel::Yes : YesNoCancel::No;
    }
    if (!isTerminal(StandardStream::Input)) {
        print(out_, QStringLiteral("-> Cancelar (sem terminal para perguntar)\n"));
        return YesNoCancel::Cancel;
    }
    for (;;) {
        print(stderr, QStringLiteral("Sim/Não/Cancelar [s/n/C]? "));
        char line[64];
        if (!std::fgets(line, sizeof line, stdin))
            return YesNoCancel::Cancel;
        const QString a = QString::fromLocal8Bit(line).trimmed().toLower();
        if (a == QLatin1String("s") || a == QLatin1String("sim") || a == QLatin1String("y"))
            return YesNoCancel::Yes;
        if (a == QLatin1String("n") || a == QLatin1String("nao") || a == QLatin1String("não"))
            return YesNoCancel::No;
        // Checked after yes and no, so only an empty reply or one of the two cancel words gets
        // here; anything else loops.
        if (a.isEmpty() || a == QLatin1String("c") || a == QLatin1String("cancelar"))
            return YesNoCancel::Cancel;
    }
}

// Lists the options numbered from 1 and returns a 0-based index, or -1 for no choice. A preset
// choice_ is used only if it indexes an existing option: with 3 options, choice_ 5 falls through
// to asking.
int TerminalDialogs::choose(const QString& title, const QString& text, const QStringList& options)
{
    print(out_, QStringLiteral("[escolha: %1] %2\n").arg(title, terminalText(text)));
    for (int i = 0; i < options.size(); ++i)
        print(out_, QStringLiteral("  %1) %2\n").arg(i + 1).arg(options[i]));
    if (choice_ >= 0 && choice_ < options.size()) {
        print(out_, QStringLiteral("-> %1\n").arg(options[choice_]));
        return choice_;
    }
    if (!isTerminal(StandardStream::Input)) {
        print(out_, QStringLiteral("-> nenhuma opção (sem terminal para perguntar)\n"));
        return -1;
    }
    for (;;) {
        // The range shown is 1 to the option count; with no options it reads "1-0" and only an
        // empty line or end of input leaves the loop.
        print(stderr, QStringLiteral("Opção (1-%1, vazio para nenhuma)? ").arg(options.size()));
        char line[64];
        if (!std::fgets(line, sizeof line, stdin))
            return -1;
        const QString a = QString::fromLocal8Bit(line).trimmed();
        if (a.isEmpty())
            return -1;
        bool ok = false;
        // "2" gives index 1. "0", "4" with three options, or "abc" fails the check and repeats the
        // prompt.
        const int n = a.toInt(&ok);
        if (ok && n >= 1 && n <= options.size())
            return n - 1;
    }
}

// The title is ignored and an empty string is returned: no folder can be picked on a terminal.
QString TerminalDialogs::chooseFolder(const QString&)
{
    return QString();
}

} // namespace tcezq::cli
