/*
 * Moves from over to with rename, which replaces an existing to; on failure reason, which must not
 * be null, gets the strerror text.
 */
#include "platform/ReplaceFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tcezq {

bool replaceFile(const QString& from, const QString& to, QString* reason)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace tcezq
