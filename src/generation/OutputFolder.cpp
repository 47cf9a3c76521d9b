/*
 * Turns the typed output-folder text into an absolute path ending in "/"; server paths stay as
 * given, and blank text gives an empty path.
 */
#include "generation/OutputFolder.h"

#include "app/LocalPath.h"

#include <QDir>

namespace tcezq {

QString outputFolderPath(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QString();
    const QString local = toLocalPath(text);
    const QString path = isServerPath(local) ? local : QDir(local).absolutePath();
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace tcezq
