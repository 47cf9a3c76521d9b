/*
 * Stores a run's files in a folder of the archive and reads the archive back. store claims a
 * hidden partial folder, copies each file and its log into it while measuring them, and writes the
 * manifest last. Only then does it commit the folder under its id. recordEnding rewrites the
 * ending and finish time of a stored manifest. listing reads the manifest of every folder, sets
 * aside folders without a readable one and sorts the runs newest first. runs and run go through
 * listing, so each call reads the folders again.
 */
#include "archive/RunArchive.h"

#include "archive/FileDigest.h"
#include "archive/Manifest.h"
#include "archive/PartialFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <memory>

namespace tcezq::archive {
namespace {

const QString kManifest = QStringLiteral("manifesto.json");

// Copies from to to, counting line feeds and hashing the bytes read. False with
// error set when either file fails.
bool copyCounting(const QString& from, const QString& to, qint64& lines, qint64& bytes, QString& sha256,
                  QString& error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("não foi possível ler %1 (%2)").arg(QDir::toNativeSeparators(from), in.errorString());
        return false;
    }
    QFile out(to);
    // NewOnly refuses an existing file, so two files of a run with the same name make the copy
    // fail instead of one replacing the other.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = QStringLiteral("não foi possível gravar %1 (%2)").arg(QDir::toNativeSeparators(to), out.errorString());
        return false;
    }
    FileDigest digest;
    QByteArray chunk;
    for (;;) {
        chunk = in.read(1 << 20);
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError) {
                error = QStringLiteral("não foi possível ler %1 (%2)").arg(QDir::toNativeSeparators(from),
                                                                           in.errorString());
                return false;
            }
            break;
        }
        if (out.write(chunk) != chunk.size()) {
            error = QStringLiteral("não foi possível gravar %1 (%2)").arg(QDir::toNativeSeparators(to),
                                                                          out.errorString());
            return false;
        }
        // The digest is taken from the same chunks that are written, so the figures describe the
        // copy in one pass.
        digest.add(chunk);
    }
    // Flushing before success is reported brings out a write error still held in QFile's buffer.
    if (!out.flush()) {
        error = QStringLiteral("não foi possível gravar %1 (%2)").arg(QDir::toNativeSeparators(to), out.errorString());
        return false;
    }
    // The outputs are set only on success; on failure they keep what they held.
    lines = digest.lines();
    bytes = digest.bytes();
    sha256 = digest.sha256();
    return true;
}

// The id a run's folder would have: its start time, bimester and court code.
QString baseId(const ArchivedRun& run)
{
    // Only letters, digits, '_' and '-' are kept from the court code, so it cannot add a path
    // separator. Example: bimester 2 and code " 12.3 " end the id with "-B02-123"; an empty code
    // ends it with "-B02".
    QString code = run.courtCode.trimmed();
    code.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z_-]")));
    return run.started.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("-B")
        + QString::number(run.bimester).rightJustified(2, QLatin1Char('0'))
        + (code.isEmpty() ? QString() : QLatin1Char('-') + code);
}

} // namespace

QString manifestName()
{
    return kManifest;
}

const ArchivedFile* ArchivedRun::file(const QString& annex) const
{
    for (const ArchivedFile& f : files)
        if (f.annex.compare(annex, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString runEndingText(RunEnding ending)
{
    switch (ending) {
    case RunEnding::Interrupted:
        return QStringLiteral("interrompida");
    case RunEnding::Failed:
        return QStringLiteral("com falha");
    case RunEnding::Finished:
        // A finished run has no text, so line() adds no parenthesis for it.
        break;
    }
    return QString();
}

QString ArchivedRun::line() const
{
    const QString text = QStringLiteral("%1  bim %2  %3  %4 %5  %6")
                             .arg(started.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                  QString::number(bimester).rightJustified(2, QLatin1Char('0')),
                                  regeneration ? QStringLiteral("R") : QStringLiteral("O"), courtCode.trimmed(),
                                  scope, annexes.join(QLatin1Char(' ')));
    const QString ending = runEndingText(this->ending);
    return ending.isEmpty() ? text : text + QStringLiteral("  (") + ending + QLatin1Char(')');
}

QString DamagedRun::line() const
{
    // The negative field width left-aligns the id in 28 characters, so the reasons line up.
    return QStringLiteral("%1  %2").arg(id, -28).arg(reason);
}

RunArchive::RunArchive(QString folder)
    : folder_(std::move(folder))
{
}

ArchivedRun RunArchive::store(ArchivedRun run, const QString& sourceFolder, QString* error) const
{
    QString why;
    // A failure gives an empty ArchivedRun. The error text is stored only when a pointer was
    // given.
    const auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return ArchivedRun{};
    };
    QDir root(folder_);
    // mkpath(".") creates the archive folder with its parents, since claim needs the root to
    // exist.
    if (!root.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(folder_)));
    // Removed by its destructor, hold and all, unless committed.
    const std::unique_ptr<PartialFolder> partialFolder = PartialFolder::claim(folder_, baseId(run), why);
    if (!partialFolder)
        return fail(why);
    run.id = partialFolder->id();
    const QDir partial(partialFolder->path());
    const QDir source(sourceFolder);
    // Each file's figures are overwritten by what the copy measured, so the manifest records what
    // was actually copied.
    for (ArchivedFile& f : run.files) {
        if (!copyCounting(source.filePath(f.name), partial.filePath(f.name), f.lines, f.bytes, f.sha256, why))
            return fail(why);
        // The log figures are zeroed first, so a file whose log is missing or unnamed never keeps
        // figures from an earlier run.
        f.logLines = 0;
        f.logBytes = 0;
        f.logSha256.clear();
        if (!f.logName.isEmpty()) {
            // A named log that is missing in the source is not an error; its name is cleared, so
            // the manifest lists no log for that file.
            if (!QFile::exists(source.filePath(f.logName)))
                f.logName.clear();
            else if (!copyCounting(source.filePath(f.logName), partial.filePath(f.logName), f.logLines, f.logBytes,
                                   f.logSha256, why))
                return fail(why);
        }
    }
    // QSaveFile writes to a temporary file and puts the manifest in place only on commit.
    QSaveFile manifest(partial.filePath(kManifest));
    if (!manifest.open(QIODevice::WriteOnly) || manifest.write(manifestBytes(run)) < 0 || !manifest.commit())
        return fail(QStringLiteral("não foi possível gravar %1 (%2)")
                        .arg(QDir::toNativeSeparators(partial.filePath(kManifest)), manifest.errorString()));
    if (!partialFolder->commit(why))
        return fail(why);
    // The folder is set only once the rename to the id has succeeded.
    run.folder = root.filePath(run.id);
    return run;
}

bool RunArchive::recordEnding(const QString& id, RunEnding ending, const QDateTime& finished, QString* error) const
{
    const QString path = QDir(folder_).filePath(id + QLatin1Char('/') + kManifest);
    QFile in(path);
    ArchivedRun run;
    // An empty id, or one starting with '.', is refused, so neither the root nor a partial folder
    // gets its manifest rewritten.
    if (id.isEmpty() || id.startsWith(QLatin1Char('.')) || !in.open(QIODevice::ReadOnly)
        || !readManifest(in.readAll(), run)) {
        if (error)
            *error = QStringLiteral("não foi possível ler %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // The read handle is closed before the save file replaces the same path.
    in.close();
    // Only the ending and the finish time change; every other field read is written back as it
    // was, files and figures included.
    run.ending = ending;
    run.finished = finished;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(manifestBytes(run)) < 0 || !out.commit()) {
        if (error)
            *error = QStringLiteral("não foi possível gravar %1 (%2)").arg(QDir::toNativeSeparators(path), out.errorString());
        return false;
    }
    return true;
}

ArchiveListing RunArchive::listing() const
{
    ArchiveListing out;
    const QDir root(folder_);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        QFile f(root.filePath(name + QLatin1Char('/') + kManifest));
        ArchivedRun run;
        if (!f.exists()) {
            out.damaged << DamagedRun{name, root.filePath(name), QStringLiteral("sem manifesto")};
            continue;
        }
        if (!f.open(QIODevice::ReadOnly) || !readManifest(f.readAll(), run)) {
            out.damaged << DamagedRun{name, root.filePath(name), QStringLiteral("manifesto ilegível")};
            continue;
        }
        run.id = name;
        run.folder = root.filePath(name);
        out.runs << run;
    }
    // Newest start first. For equal starts the greater id comes first: "base-2" before "base".
    // Damaged folders keep the name order in reverse.
    std::sort(out.runs.begin(), out.runs.end(), [](const ArchivedRun& a, const ArchivedRun& b) {
        if (a.started != b.started)
            return a.started > b.started;
        return a.id > b.id;
    });
    return out;
}

QList<ArchivedRun> RunArchive::runs() const
{
    // Each call lists the whole archive again, manifests included. run() gives an empty
    // ArchivedRun for an unknown id.
    return listing().runs;
}

ArchivedRun RunArchive::run(const QString& id) const
{
    for (const ArchivedRun& r : runs())
        if (r.id == id)
            return r;
    return {};
}

} // namespace tcezq::archive
