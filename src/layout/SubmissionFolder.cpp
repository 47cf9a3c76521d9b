/*
 * Sorts the entries of a folder, in name order, into submission files to check and unchecked
 * entries with a reason; entries that could hide a submission, such as a link to nothing or a
 * special file, are marked as leaving a gap. A first pass collects the error log names of the
 * checked files, so that the second pass can leave those logs out of both lists.
 */
#include "layout/SubmissionFolder.h"

#include "layout/FileLayout.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace tcezq::layout {

SubmissionFolder readSubmissionFolder(const QString& folder)
{
    SubmissionFolder found;
    const QDir dir(folder);
    // Every entry, FIFOs, devices, sockets and hidden ones included.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                            QDir::Name);
    QSet<QString> logsOfCheckedFiles;
    for (const QString& name : names)
        if (layoutForFileName(name) && !isSpecialFile(dir.filePath(name)))
            logsOfCheckedFiles.insert(QStringLiteral("log_erro_") + name.section(QLatin1Char('.'), 0, 0)
                                      + QStringLiteral(".dat"));
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (!info.exists()) { // a link to nothing
            found.unchecked.append({path, QStringLiteral("não pôde ser lido"), true});
        } else if (isSpecialFile(path)) {
            found.unchecked.append({path, QStringLiteral("é ") + specialFileKind(path), true});
        } else if (layoutForFileName(name)) {
            found.files << path;
        } else if (!logsOfCheckedFiles.contains(name)) {
            found.unchecked.append({path, QStringLiteral("não é um arquivo de envio"), false});
        }
    }
    return found;
}

} // namespace tcezq::layout
