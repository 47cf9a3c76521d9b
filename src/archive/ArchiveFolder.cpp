/*
 * Takes the folder from the INI key when it is set, otherwise derives it from the session's
 * resolved data directory, and normalizes the result to a clean path ending in one slash.
 */
#include "archive/ArchiveFolder.h"

#include "app/IniFile.h"
#include "app/LocalPath.h"
#include "app/Session.h"

#include <QDir>
#include <QFileInfo>

namespace tcezq::archive {

QString archiveFolderKey()
{
    return QStringLiteral("Pasta_Historico");
}

QString archiveFolder(const Session& session)
{
    const IniFile ini(session.iniPath());
    QString folder = ini.value(QStringLiteral("QUBA"), archiveFolderKey()).trimmed();
    if (!folder.isEmpty()) {
        folder = QDir::fromNativeSeparators(folder);
        if (QFileInfo(folder).isRelative())
            folder = QDir(session.programFolder()).filePath(folder);
    } else {
        const QString resolved = Session::localPath(session.resolve(QStringLiteral("D")));
        // A data directory on a database server is not a folder of this computer: the
        // archive then stays beside the program.
        if (isServerPath(resolved))
            return QDir::cleanPath(session.programFolder() + QStringLiteral("/HISTORICO_TCE")) + QLatin1Char('/');
        QString data = QDir::fromNativeSeparators(resolved);
        // Trailing slashes are stripped so absolutePath yields the data directory's parent:
        // "/srv/dados/" becomes "/srv/dados", and the archive lands at "/srv/HISTORICO_TCE". The
        // size check keeps a lone "/".
        while (data.endsWith(QLatin1Char('/')) && data.size() > 1)
            data.chop(1);
        folder = QFileInfo(data).absolutePath() + QStringLiteral("/HISTORICO_TCE");
    }
    folder = QDir::cleanPath(folder);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace tcezq::archive
