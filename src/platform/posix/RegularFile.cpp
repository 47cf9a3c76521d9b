/*
 * Classifies a path through stat, which follows symbolic links: an existing path that is not a
 * regular file is special, and specialFileKind names its kind in Portuguese.
 */
#include "platform/RegularFile.h"

#include <QFile>

#include <sys/stat.h>

namespace tcezq {
namespace {

bool statOf(const QString& path, struct stat& st)
{
    // An empty path counts as missing without calling stat.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

bool isSpecialFile(const QString& path)
{
    struct stat st {};
    // A missing path is not special.
    return statOf(path, st) && !S_ISREG(st.st_mode);
}

QString specialFileKind(const QString& path)
{
    struct stat st {};
    if (!statOf(path, st))
        return QStringLiteral("inexistente");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("uma pasta");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("um FIFO (pipe nomeado)");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("um socket");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("um dispositivo");
    return QStringLiteral("um arquivo comum");
}

} // namespace tcezq
