#pragma once
// The local archive of generation runs: every run that writes files leaves a copy of
// them, with their error logs and a manifest, in a folder of its own under the
// archive folder. A run's folder is written under a temporary name and renamed once
// its manifest is complete, so a listing never sees half a run; folders without a
// readable manifest are passed over.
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
};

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
    QList<ArchivedFile> files;

    // The file of an annex (its code, without regard to case); nullptr when the run
    // did not write it.
    const ArchivedFile* file(const QString& annex) const;
    // "01/12/2026 09:30:12  bim 01  O  1001 0000 - CONSOLIDADO  REC DES EMP"
    QString line() const;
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
    ArchivedRun store(ArchivedRun run, const QString& sourceFolder, QString* error = nullptr) const;

    // Every archived run, newest first (by start time, then id).
    QList<ArchivedRun> runs() const;
    // The run whose id is id; an empty id when there is none.
    ArchivedRun run(const QString& id) const;

private:
    QString folder_;
};

// The manifest's file name inside a run folder.
QString manifestName();

} // namespace tcezq::archive
