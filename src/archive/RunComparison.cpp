/*
 * Picks the earlier run an annex is compared with, and compares the archived copies of an annex's
 * file, either between two runs or between a run and a folder. Every file comparison goes through
 * compareFilesAt, which reads both files whole into memory and passes the bytes to compareFiles. A
 * missing annex or an unreadable file comes back as a FileComparison that carries only an error,
 * so callers must look at error before using the rest.
 */
#include "archive/RunComparison.h"

#include <QDir>
#include <QFile>

namespace tcezq::archive {
namespace {

// Reads the whole file into bytes; on failure it fills error with the native path and Qt's reason
// and leaves bytes untouched.
bool readAll(const QString& path, QByteArray& bytes, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("não foi possível ler %1 (%2)").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    bytes = f.readAll();
    return true;
}

FileComparison compareFilesAt(const QString& fileName, const QString& beforePath, const QString& afterPath)
{
    QByteArray before;
    QByteArray after;
    QString error;
    // The second read is skipped when the first fails, so error names the first file that could
    // not be read.
    if (!readAll(beforePath, before, error) || !readAll(afterPath, after, error)) {
        FileComparison failed;
        failed.error = error;
        return failed;
    }
    return compareFiles(fileName, before, after);
}

} // namespace

const ArchivedRun* previousRun(const QList<ArchivedRun>& runs, const ArchivedRun& newer, const QString& annex)
{
    // runs is newest first, so only the entries after newer are older, and the first match past it
    // is the newest older one; if newer's id is not in runs, past stays false and nullptr results.
    bool past = false;
    for (const ArchivedRun& r : runs) {
        if (r.id == newer.id) {
            past = true;
            continue;
        }
        if (past && r.file(annex) && r.courtCode == newer.courtCode && r.exercise == newer.exercise
            && r.bimester == newer.bimester)
            return &r;
    }
    return nullptr;
}

FileComparison compareRuns(const ArchivedRun& older, const ArchivedRun& newer, const QString& annex)
{
    const ArchivedFile* before = older.file(annex);
    const ArchivedFile* after = newer.file(annex);
    if (!before || !after) {
        FileComparison failed;
        // Names the run that lacks the annex: older when before is missing (also when both are),
        // otherwise newer.
        failed.error = QStringLiteral("a geração %1 não tem o anexo %2").arg(before ? newer.id : older.id, annex);
        return failed;
    }
    // The result is named after the newer file, and each file is read from its own run's folder
    // under its own name.
    return compareFilesAt(after->name, QDir(older.folder).filePath(before->name),
                          QDir(newer.folder).filePath(after->name));
}

FileComparison compareWithFolder(const ArchivedRun& run, const QString& annex, const QString& folder)
{
    const ArchivedFile* file = run.file(annex);
    if (!file) {
        FileComparison failed;
        failed.error = QStringLiteral("a geração %1 não tem o anexo %2").arg(run.id, annex);
        return failed;
    }
    return compareFilesAt(file->name, QDir(run.folder).filePath(file->name), QDir(folder).filePath(file->name));
}

QString runName(const ArchivedRun& run)
{
    return QStringLiteral("%1 (%2)").arg(run.id, run.started.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

} // namespace tcezq::archive
