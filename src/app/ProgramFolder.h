#pragma once
// The program folder: where the program's own QUBA.INI lives.
#include <QString>

namespace tcezq {

// cliOverride when given (the command line's choice), else the environment variable
// TCEZQ_PROGRAMA when set and not empty, else the executable's folder. Always an
// absolute path ending with "/". The executable's folder needs a QCoreApplication.
QString programFolder(const QString& cliOverride = {});

} // namespace tcezq
