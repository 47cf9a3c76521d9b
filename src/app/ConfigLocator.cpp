/*
 * Picks the folder whose copy of a configuration file is used, and so where QUBA.INI is read from.
 * The program folder's QUBA.INI decides: unless its [QUBA] TERMINAL_SERVICES is "S", the program
 * folder is used. Otherwise a per-user folder is built from the environment and, when it has no
 * copy of the file yet, one is copied there from the program folder. Any failure along the way
 * falls back to the program folder. configFilePath joins the chosen folder with the file's name as
 * found on disk.
 */
#include "app/ConfigLocator.h"

#include "app/IniFile.h"
#include "app/LocalPath.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tcezq {
namespace {

const QString kIniName = QStringLiteral("QUBA.INI");

// Empty text stays empty, and a folder ending in either "/" or "\" is kept as is; "C:\prog"
// becomes "C:\prog/".
QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// The per-user folder (with its trailing separator), or empty text when this user
// has no application-data folder.
QString userFolder(const QProcessEnvironment& env)
{
    const QString appData = env.value(QStringLiteral("APPDATA"));
    if (!appData.trimmed().isEmpty()) {
        const QString s = appData.contains(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral("\\");
        return appData + s + QStringLiteral("Tavolent") + s + QStringLiteral("QUBA_8") + s;
    }
    QString base = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    // A relative XDG_CONFIG_HOME is ignored like a blank one, so the folder then falls back to
    // HOME plus ".config".
    if (base.trimmed().isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = env.value(QStringLiteral("HOME"));
        if (home.trimmed().isEmpty())
            return {};
        base = withTrailingSlash(home) + QStringLiteral(".config");
    }
    return withTrailingSlash(base) + QStringLiteral("Tavolent/QUBA_8/");
}

} // namespace

QString configFolder(const QString& programFolder, const QString& fileName, const QProcessEnvironment& env)
{
    const QString p = withTrailingSlash(programFolder);
    const IniFile programIni(toLocalPath(p) + kIniName);
    // The key is compared after trimming and with case, so only "S" switches to per-user copies;
    // "s" or a missing key ("N") keeps the program folder.
    if (programIni.value(QStringLiteral("QUBA"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed()
        != QLatin1String("S"))
        return p;

    const QString u = userFolder(env);
    if (u.isEmpty())
        return p;
    const QString localU = toLocalPath(u);
    // The existing copy is looked for without regard to case, so a user's "quba.ini" counts and is
    // never replaced.
    if (!QFileInfo::exists(findFileNoCase(localU, fileName))) {
        // A FIFO or a device is never copied (the copy would wait or never end).
        const QString source = findFileNoCase(toLocalPath(p), fileName);
        if (isSpecialFile(source) || !QDir().mkpath(localU))
            return p;
        // QFile::copy never overwrites: a copy that appeared meanwhile is kept.
        if (!QFile::copy(source, localU + fileName))
            return p;
    }
    // Checked again so that the per-user folder is returned only when a copy is really there.
    return QFileInfo::exists(findFileNoCase(localU, fileName)) ? u : p;
}

QString configFilePath(const QString& programFolder, const QProcessEnvironment& env)
{
    return findFileNoCase(toLocalPath(configFolder(programFolder, kIniName, env)), kIniName);
}

} // namespace tcezq
