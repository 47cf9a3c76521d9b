#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace tcezq {

QString programFolder(const QString& cliOverride)
{
    QString folder = cliOverride;
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TCEZQ_PROGRAMA");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder = QDir(folder).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace tcezq
