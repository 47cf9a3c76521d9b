/*
 * Finds the program folder in a fixed order. An explicit command-line folder comes first, then
 * TCEZQ_PROGRAMA. After those comes the first of the executable's, the user's and the system
 * folder that holds a QUBA.INI, and the executable's folder when none does. Each folder returned
 * is absolute and ends with "/". The result also records where the folder came from and which
 * folders were searched. originText turns that origin into the words shown to a support person.
 */
#include "app/ProgramFolder.h"

#include "app/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tcezq {
namespace {

// A relative folder is taken from the current working directory. The trailing "/" lets callers
// append file names directly: "conf" becomes "/home/x/conf/".
QString absoluteFolder(const QString& folder)
{
    QString absolute = QDir(folder).absolutePath();
    if (!absolute.endsWith(QLatin1Char('/')))
        absolute += QLatin1Char('/');
    return absolute;
}

bool holdsIni(const QString& folder)
{
    // The name is matched without regard to case, so a "quba.ini" counts too.
    return QFileInfo::exists(findFileNoCase(folder, QStringLiteral("QUBA.INI")));
}

} // namespace

QString userConfigFolder(const QProcessEnvironment& env)
{
    QString base = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    // A relative XDG_CONFIG_HOME is ignored: with "cfg" and HOME "/home/x" the result is
    // "/home/x/.config/tcezq/".
    if (base.trimmed().isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = env.value(QStringLiteral("HOME"));
        if (home.trimmed().isEmpty())
            return {};
        base = home + QStringLiteral("/.config");
    }
    return absoluteFolder(base + QStringLiteral("/tcezq"));
}

ProgramFolderChoice locateProgramFolder(const QString& cliOverride, const QProcessEnvironment& env,
                                        const QString& executableFolder, const QString& systemFolder)
{
    // Explicit choices are taken without checking for a QUBA.INI, and searched stays empty.
    if (!cliOverride.isEmpty())
        return {absoluteFolder(cliOverride), ProgramFolderOrigin::CommandLine, {}};
    const QString fromEnvironment = env.value(QStringLiteral("TCEZQ_PROGRAMA"));
    if (!fromEnvironment.isEmpty())
        return {absoluteFolder(fromEnvironment), ProgramFolderOrigin::Environment, {}};

    ProgramFolderChoice choice;
    const QString executable = absoluteFolder(executableFolder);
    const QString user = userConfigFolder(env);
    const std::pair<QString, ProgramFolderOrigin> places[] = {
        {executable, ProgramFolderOrigin::ExecutableFolder},
        {user, ProgramFolderOrigin::UserFolder},
        {systemFolder.isEmpty() ? QString() : absoluteFolder(systemFolder), ProgramFolderOrigin::SystemFolder},
    };
    for (const auto& [folder, origin] : places) {
        if (folder.isEmpty())
            continue;
        // Every folder checked is recorded, the one found included.
        choice.searched << folder;
        if (holdsIni(folder)) {
            choice.folder = folder;
            choice.origin = origin;
            return choice;
        }
    }
    // The fallback is the executable's folder even though it was just found to hold no QUBA.INI.
    choice.folder = executable;
    choice.origin = ProgramFolderOrigin::NoConfiguration;
    return choice;
}

ProgramFolderChoice locateProgramFolder(const QString& cliOverride)
{
    // The system folder comes from the header's default, kSystemConfigFolder.
    return locateProgramFolder(cliOverride, QProcessEnvironment::systemEnvironment(),
                               QCoreApplication::applicationDirPath());
}

QString programFolder(const QString& cliOverride)
{
    return locateProgramFolder(cliOverride).folder;
}

QString originText(ProgramFolderOrigin origin)
{
    switch (origin) {
    case ProgramFolderOrigin::CommandLine:
        return QStringLiteral("indicada por --programa");
    case ProgramFolderOrigin::Environment:
        return QStringLiteral("indicada por TCEZQ_PROGRAMA");
    case ProgramFolderOrigin::ExecutableFolder:
        return QStringLiteral("pasta do executável");
    case ProgramFolderOrigin::UserFolder:
        return QStringLiteral("configuração do usuário");
    case ProgramFolderOrigin::SystemFolder:
        return QStringLiteral("configuração do computador");
    case ProgramFolderOrigin::NoConfiguration:
        break;
    }
    // NoConfiguration, and any value the switch does not return for, gets the fallback text.
    return QStringLiteral("nenhum QUBA.INI encontrado; vale a pasta do executável");
}

} // namespace tcezq
