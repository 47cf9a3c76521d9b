/*
 * Lists the folders where the user guide may be, in order, and picks the first holding index.html.
 * A set TCEZQ_MANUAL replaces the whole list. Otherwise the executable's folders come first, only
 * when an application object exists, then two fixed system folders.
 */
#include "app/ManualFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tcezq {

QStringList manualCandidates()
{
    QStringList folders;
    // A value of only blanks counts as unset.
    const QString fromEnvironment = qEnvironmentVariable("TCEZQ_MANUAL").trimmed();
    if (!fromEnvironment.isEmpty())
        return {QDir::cleanPath(QDir(fromEnvironment).absolutePath())};
    if (QCoreApplication::instance()) {
        const QDir executable(QCoreApplication::applicationDirPath());
        folders << executable.filePath(QStringLiteral("manual"))
                << executable.filePath(QStringLiteral("../share/tcezq/manual"));
    }
    folders << QStringLiteral("/usr/share/tcezq/manual") << QStringLiteral("/usr/share/doc/tcezq/manual");
    QStringList out;
    for (const QString& f : folders) {
        const QString clean = QDir::cleanPath(QDir(f).absolutePath());
        // Duplicates keep their first place: with the executable in /usr/bin,
        // "../share/tcezq/manual" cleans to /usr/share/tcezq/manual and is listed once.
        if (!out.contains(clean))
            out << clean;
    }
    return out;
}

QString manualFolder()
{
    for (const QString& folder : manualCandidates())
        if (QFileInfo(folder + QStringLiteral("/index.html")).isFile())
            return folder;
    return QString();
}

} // namespace tcezq
