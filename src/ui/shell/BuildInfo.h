#pragma once
// The program's version and the main window's caption.
#include <QString>

namespace tcezq {

// The version as four numbers joined by "." (major.minor.release.build).
QString buildInfo();

// Caption of the main window for the given program file: "QUBA 8.0 - MODULO TCE - ZQ -
// Atualizado dia " + the file's modification date (short date of the program's locale,
// dd/MM/yyyy in pt_BR) and time (its long time without a zone name: HH:mm:ss) +
// " - Versão: " + version. When the file does not exist the designed caption
// "FrmPrincipaltcezq" stays.
QString mainCaption(const QString& programFile);

// The title the application carries once the main window has started.
QString applicationTitle();

} // namespace tcezq
