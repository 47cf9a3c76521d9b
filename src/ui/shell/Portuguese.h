#pragma once
// The program speaks Brazilian Portuguese throughout: Qt's own texts (standard buttons,
// the folder and file dialogs, the text boxes' menus) from Qt's Portuguese translations,
// and the pt_BR locale for dates and numbers ("13/12/2026", "1.234,56").
#include <QString>

class QCoreApplication;

namespace tcezq {

// Sets pt_BR as the default locale and installs Qt's pt_BR translations from Qt's
// translations folder into app (the translators belong to app). False when the
// translations are not there: the program still runs, its own texts are Portuguese
// and the message boxes name their buttons themselves.
bool usePortuguese(QCoreApplication& app);

// The file of Qt's pt_BR translations in use, or empty when none was found.
QString portugueseTranslationsFile();

} // namespace tcezq
