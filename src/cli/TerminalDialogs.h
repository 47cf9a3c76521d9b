#pragma once
// Dialogs on a terminal: boxes are printed, questions take the --sim/--nao answer,
// or are asked on the terminal when there is one, or are answered No.
#include "app/Dialogs.h"

#include <cstdio>

namespace tcezq::cli {

enum class Answer { Ask, Yes, No };

class TerminalDialogs : public Dialogs {
public:
    explicit TerminalDialogs(Answer answer, std::FILE* out = stdout) : answer_(answer), out_(out) {}

    // The answer to choices (the index of the option), given on the command line;
    // -1: ask on the terminal when there is one, else close the box without a choice.
    void setChoice(int index) { choice_ = index; }

    void message(MsgIcon icon, const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text, bool defaultYes) override;
    // --sim / --nao answer Sim / Não; otherwise asked on the terminal, Cancelar without one.
    YesNoCancel askYesNoCancel(const QString& title, const QString& text) override;
    int choose(const QString& title, const QString& text, const QStringList& options) override;
    QString chooseFolder(const QString& title) override;
    void requestQuit() override { quitRequested_ = true; }

    bool quitRequested() const { return quitRequested_; }
    int messageCount() const { return messages_; }

private:
    Answer answer_;
    std::FILE* out_;
    int choice_ = -1;
    bool quitRequested_ = false;
    int messages_ = 0;
};

// CR and CR LF in a message become the terminal's line feed.
QString terminalText(const QString& text);
void print(std::FILE* f, const QString& text);

} // namespace tcezq::cli
