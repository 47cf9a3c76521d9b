/*
 * Checks archived runs against their manifests. checkRun passes each listed file, and its log when
 * one is named, through checkFile, which appends named mismatches. checkArchive adds the counts
 * and turns each damaged folder into a mismatch on the manifest. The report and the comparison
 * refusal only turn those mismatches into text.
 */
#include "archive/ArchiveCheck.h"

#include "archive/FileDigest.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace tcezq::archive {
namespace {

// What is kept of one file in the manifest.
struct Expected {
    QString name;
    qint64 lines;
    qint64 bytes;
    QString sha256;
    bool figures;   // false: a log of a manifest that did not hash logs (only its presence is checked)
};

// Stops at the first of a missing file or an unreadable digest; otherwise it reports every figure
// that disagrees, so one file can add up to three mismatches. The expected hash is lowercased
// before the comparison, so a manifest written in upper case still agrees.
void checkFile(const ArchivedRun& run, const Expected& expected, QList<Mismatch>& out)
{
    const QString path = QDir(run.folder).filePath(expected.name);
    const auto mismatch = [&](const QString& what) { out << Mismatch{run.id, expected.name, what}; };
    if (!QFileInfo(path).isFile()) {
        mismatch(QStringLiteral("arquivo ausente"));
        return;
    }
    // A log whose manifest recorded no hash stops here, after only the presence check.
    if (!expected.figures)
        return;
    FileDigest digest;
    QString error;
    if (!digestFile(path, digest, error)) {
        mismatch(error);
        return;
    }
    if (digest.sha256() != expected.sha256.toLower())
        mismatch(QStringLiteral("SHA-256 esperado %1, encontrado %2")
                     .arg(expected.sha256.isEmpty() ? QStringLiteral("(nenhum)") : expected.sha256, digest.sha256()));
    if (digest.lines() != expected.lines)
        mismatch(QStringLiteral("linhas: esperado %1, encontrado %2").arg(expected.lines).arg(digest.lines()));
    if (digest.bytes() != expected.bytes)
        mismatch(QStringLiteral("tamanho: esperado %1 bytes, encontrado %2 bytes")
                     .arg(expected.bytes)
                     .arg(digest.bytes()));
}

// Only n == 1 takes the singular; zero takes the plural, as in "0 gerações".
QString plural(int n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

} // namespace

QString Mismatch::text() const
{
    return file + QStringLiteral(": ") + what;
}

QList<Mismatch> checkRun(const ArchivedRun& run)
{
    QList<Mismatch> out;
    for (const ArchivedFile& f : run.files) {
        // The file itself always has its figures checked; its log only when the manifest recorded
        // the log's hash.
        checkFile(run, {f.name, f.lines, f.bytes, f.sha256, true}, out);
        if (!f.logName.isEmpty())
            checkFile(run, {f.logName, f.logLines, f.logBytes, f.logSha256, !f.logSha256.isEmpty()}, out);
    }
    return out;
}

ArchiveCheck checkArchive(const ArchiveListing& listing)
{
    ArchiveCheck check;
    for (const ArchivedRun& run : listing.runs) {
        ++check.runs;
        for (const ArchivedFile& f : run.files)
            check.files += f.logName.isEmpty() ? 1 : 2;
        check.mismatches << checkRun(run);
    }
    for (const DamagedRun& d : listing.damaged)
        check.mismatches << Mismatch{d.id, manifestName(), d.reason};
    return check;
}

QString archiveCheckReport(const ArchiveCheck& check)
{
    QString text;
    for (const Mismatch& m : check.mismatches)
        text += QStringLiteral("%1  %2\n").arg(m.runId, -28).arg(m.text());
    const QString counted = QStringLiteral("Histórico verificado: %1, %2")
                                .arg(plural(check.runs, QStringLiteral("geração"), QStringLiteral("gerações")),
                                     plural(check.files, QStringLiteral("arquivo"), QStringLiteral("arquivos")));
    if (check.ok())
        return text + counted + QStringLiteral("; tudo confere com os manifestos.\n");
    return text + counted + QStringLiteral("; ")
        + plural(int(check.mismatches.size()), QStringLiteral("divergência"), QStringLiteral("divergências"))
        + QStringLiteral(".\n");
}

QString comparisonRefusal(const ArchivedRun& run)
{
    const QList<Mismatch> mismatches = checkRun(run);
    if (mismatches.isEmpty())
        return QString();
    QStringList what;
    for (const Mismatch& m : mismatches)
        what << m.text();
    return QStringLiteral("a geração %1 não confere com o seu manifesto: %2").arg(run.id, what.join(QStringLiteral("; ")));
}

} // namespace tcezq::archive
