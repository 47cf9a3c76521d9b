/*
 * Holds the process-wide log settings, the file path and the echo flag, in function-local statics
 * behind one mutex. record formats an entry with a timestamp, optionally copies it to stderr, and
 * appends it to the file, rotating the file first when the entry would push it past kMaxSize. The
 * setters and record take the same lock, so each entry sees one consistent path and flag, and
 * entries from different threads do not interleave.
 */
#include "platform/DetailLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cstdio>

namespace tcezq {
namespace {

// Function-local statics are built on first use, and that first use is thread-safe.
QMutex& mutex()
{
    static QMutex m;
    return m;
}

QString& filePath()
{
    static QString path;
    return path;
}

bool& echoing()
{
    static bool echo = false;
    return echo;
}

} // namespace

void DetailLog::setFile(const QString& path)
{
    const QMutexLocker lock(&mutex());
    filePath() = path;
}

QString DetailLog::file()
{
    const QMutexLocker lock(&mutex());
    return filePath();
}

void DetailLog::setEcho(bool echo)
{
    const QMutexLocker lock(&mutex());
    echoing() = echo;
}

QString DetailLog::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tcezq/detalhes.log"));
}

void DetailLog::record(const QString& heading, const QStringList& lines)
{
    const QMutexLocker lock(&mutex());
    const QString path = filePath();
    if (path.isEmpty() && !echoing())
        return;
    // Newlines inside a line also get the four-space indent, so a multi-line statement stays under
    // its heading.
    QString entry = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(' ')
        + heading + QLatin1Char('\n');
    for (const QString& line : lines)
        entry += QStringLiteral("    ") + QString(line).replace(QLatin1Char('\n'), QStringLiteral("\n    "))
            + QLatin1Char('\n');
    const QByteArray bytes = entry.toUtf8();
    if (echoing()) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    }
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // The results of mkpath, remove, rename, open and write are not checked. A failing step loses
    // the entry instead of throwing.
    QDir().mkpath(info.absolutePath());
    // With a 1,048,000-byte file and a 1,000-byte entry, 1,049,000 > 1,048,576, so rotation
    // happens. The old ".1" is removed first, since QFile::rename does not overwrite.
    if (info.exists() && info.size() + bytes.size() > kMaxSize) {
        QFile::remove(path + QStringLiteral(".1"));
        QFile::rename(path, path + QStringLiteral(".1"));
    }
    QFile out(path);
    if (out.open(QIODevice::Append))
        out.write(bytes);
}

} // namespace tcezq
