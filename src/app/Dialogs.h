#pragma once
// How the core asks and tells a person. The window implements it with message boxes,
// the command line with its options and the terminal, the tests with a recorder.
// The core never shows a window itself.
#include <QString>
#include <QStringList>

namespace tcezq {

enum class MsgIcon { None, Information, Warning, Error, Question };

enum class YesNoCancel { Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box: title, text (line breaks are CR characters, as the texts stand),
    // icon. Returns when the person has read it.
    virtual void message(MsgIcon icon, const QString& title, const QString& text) = 0;

    // A Yes/No question. defaultYes tells which button is the default (and the answer
    // when nobody can be asked).
    virtual bool askYesNo(const QString& title, const QString& text, bool defaultYes) = 0;

    // A Sim / Não / Cancelar question ("Deseja gravar as alterações?"). Closing the box
    // answers Cancel, and so does a Dialogs that cannot ask anybody.
    virtual YesNoCancel askYesNoCancel(const QString& title, const QString& text) = 0;

    // A choice between named options (the buttons' captions, in order). Returns the
    // index of the option chosen, or -1 when the box was closed without a choice.
    virtual int choose(const QString& title, const QString& text, const QStringList& options) = 0;

    // A folder choice. Empty when cancelled.
    virtual QString chooseFolder(const QString& title) = 0;

    // "Ask the application to end": the request is remembered and honoured once the
    // current step is over.
    virtual void requestQuit() = 0;
};

} // namespace tcezq
