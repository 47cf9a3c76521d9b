#pragma once
// The program's version and the main window's caption.
#include <QString>

namespace tcezq {

// The version as four numbers joined by "." (major.minor.release.build).
QString buildInfo();

// Caption of the main window for the given program file: "QUBA 8.0 - MODULO TCE - ZQ -
// Atualizado dia " + the file's modification date (system short date) and time (system
// long time, without a zone name) + " - Versão: " + version. When the file does not
// exist the designed caption "FrmPrincipaltcezq" stays.
QString mainCaption(const QString& programFile);

// The title the application carries once the main window has started.
QString applicationTitle();

} // namespace tcezq
