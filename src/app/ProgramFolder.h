#pragma once
// The program folder: where the program's own QUBA.INI lives.
//
// A portable copy keeps QUBA.INI beside the executable. An installed program
// (/usr/bin/tcezq) looks in the user's and the computer's configuration folders
// instead. In order, the first that applies:
//   1. the command line's choice (tcezq-cli --programa DIR);
//   2. the environment variable TCEZQ_PROGRAMA, when set and not empty;
//   3. the executable's folder, when it holds a QUBA.INI;
//   4. the user's folder: $XDG_CONFIG_HOME/tcezq/ (when absolute), else ~/.config/tcezq/,
//      when it holds a QUBA.INI;
//   5. the computer's folder /etc/tcezq/, when it holds a QUBA.INI;
//   6. none holds one: the executable's folder (whose QUBA.INI is then missing).
// "Holds a QUBA.INI": an entry of that name, matched without regard to case.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tcezq {

enum class ProgramFolderOrigin {
    CommandLine,
    Environment,
    ExecutableFolder,
    UserFolder,
    SystemFolder,
    NoConfiguration,
};

struct ProgramFolderChoice {
    QString folder; // absolute, ending with "/"
    ProgramFolderOrigin origin = ProgramFolderOrigin::NoConfiguration;
    // The folders looked at for a QUBA.INI (steps 3 to 5 that were reached), in order.
    QStringList searched;
};

// The computer's configuration folder of an installed program.
inline constexpr const char* kSystemConfigFolder = "/etc/tcezq/";

// The user's configuration folder (ending with "/"), or empty text when the
// environment names neither XDG_CONFIG_HOME nor HOME.
QString userConfigFolder(const QProcessEnvironment& env);

// The choice above, for the given environment, executable folder and computer folder.
ProgramFolderChoice locateProgramFolder(const QString& cliOverride, const QProcessEnvironment& env,
                                        const QString& executableFolder,
                                        const QString& systemFolder = QString::fromLatin1(kSystemConfigFolder));

// The same for this process (its environment and executable's folder, which needs a
// QCoreApplication).
ProgramFolderChoice locateProgramFolder(const QString& cliOverride = {});

// locateProgramFolder(cliOverride).folder.
QString programFolder(const QString& cliOverride = {});

// Where the folder came from, in words for a support person ("pasta do executável"...).
QString originText(ProgramFolderOrigin origin);

} // namespace tcezq
