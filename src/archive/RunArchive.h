#pragma once
// The local archive of generation runs: every run that writes files leaves a copy of
// them, with their error logs and a manifest, in a folder of its own under the
// archive folder. A run's folder is written under a hidden temporary name and renamed
// once its manifest is complete, so a listing never sees half a run; a temporary folder
// whose writer is gone is removed by the next copy. A folder without a readable
// manifest is not a run: the listing names it as damaged.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tcezq::archive {

struct ArchivedFile {
    QString annex;    // the writer's code: "EMP", "REC", "29" ...
    QString name;     // "EMP0114S.TXT"
    qint64 lines = 0;
    qint64 bytes = 0;
    QString sha256;   // hex, lower case
    QString logName;  // "log_erro_EMP0114S.dat"; empty when the run left no log
    // The log's figures, as for the file; logSha256 is empty in manifests written
    // before the logs were hashed.
    qint64 logLines = 0;
    qint64 logBytes = 0;
    QString logSha256;
};

// How the run ended. Every run that put files in place keeps a copy of those it put
// there, however it ended.
enum class RunEnding {
    Finished,    // the run went to its end (with or without lines in the error logs)
    Interrupted, // the person asked it to stop
    Failed,      // an error ended it
};

// "interrompida", "com falha"; empty for a finished run.
QString runEndingText(RunEnding ending);

struct ArchivedRun {
    QString id;            // the run's folder name, unique within the archive
    QString folder;        // its full path (set by store and by runs)
    QString exercise;      // "2014"
    int bimester = 0;      // 1 .. 6
    bool regeneration = false;
    QString scope;         // "0000 - CONSOLIDADO", "0002 - CAMARA", "Fundo 2001"
    QString courtCode;     // "1001"
    QString bodyName;
    QStringList annexes;   // the annexes chosen
    QStringList imports;   // the court-database imports chosen
    QDateTime started;
    QDateTime finished;
    QString version;       // the program's version
    RunEnding ending = RunEnding::Finished;
    QList<ArchivedFile> files; // the files the run put in place

    // The file of an annex (its code, without regard to case); nullptr when the run
    // did not write it.
    const ArchivedFile* file(const QString& annex) const;
    // "01/12/2026 09:30:12  bim 01  O  1001 0000 - CONSOLIDADO  REC DES EMP", and for
    // a run that did not finish "  (interrompida)" or "  (com falha)" after it.
    QString line() const;
};

// A folder of the archive that is not a readable run: its manifest is missing or
// cannot be read.
struct DamagedRun {
    QString id;     // the folder's name
    QString folder; // its full path
    QString reason; // "manifesto ilegível", "sem manifesto"
    // "20261213-093012-B01-1001      manifesto ilegível" (the id as wide as in a run's line)
    QString line() const;
};

struct ArchiveListing {
    QList<ArchivedRun> runs;     // newest first (by start time, then id)
    QList<DamagedRun> damaged;   // by name, newest first
};

class RunArchive {
public:
    explicit RunArchive(QString folder);

    QString folder() const { return folder_; }

    // Copies the files of run (their names, and logs when logName is set) from
    // sourceFolder into a new run folder, counting lines and computing each file's
    // SHA-256 as it copies, and writes the manifest. Returns the run as stored (id,
    // folder, sizes, lines, hashes). On failure nothing is left behind and error
    // tells why; the returned run then has an empty id.
    // The temporary folder is held (an flock on a file inside it) while it is written;
    // store first removes the temporary folders nobody holds, those of copies whose
    // program ended half-way.
    ArchivedRun store(ArchivedRun run, const QString& sourceFolder, QString* error = nullptr) const;

    // Rewrites the ending and end time in the manifest of the run id (at once: a reader
    // sees the old manifest or the new one). False with error set when there is no such
    // run or its manifest cannot be rewritten.
    bool recordEnding(const QString& id, RunEnding ending, const QDateTime& finished, QString* error = nullptr) const;

    // Every archived run and every damaged folder.
    ArchiveListing listing() const;
    // Every archived run, newest first (by start time, then id); damaged folders are
    // left out.
    QList<ArchivedRun> runs() const;
    // The run whose id is id; an empty id when there is none.
    ArchivedRun run(const QString& id) const;

private:
    QString folder_;
};

// The manifest's file name inside a run folder.
QString manifestName();

} // namespace tcezq::archive
