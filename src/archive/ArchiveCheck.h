#pragma once
// The archive proves itself: every file a run's manifest lists, and its error log, is
// read again and its SHA-256, line count and size compared with the manifest. A file
// altered after it was archived, a figure of the manifest altered, a file missing, a
// folder whose manifest cannot be read: each is a mismatch, named.
#include "archive/RunArchive.h"

#include <QList>
#include <QString>

namespace tcezq::archive {

struct Mismatch {
    QString runId; // the run's folder name
    QString file;  // "EMP0114S.TXT", "log_erro_EMP0114S.dat", "manifesto.json"
    QString what;  // "SHA-256 esperado 3a7f..., encontrado 09bc...", "arquivo ausente"
    // "EMP0114S.TXT: SHA-256 esperado ..., encontrado ..."
    QString text() const;
};

// The mismatches of one run: every file and log the manifest lists, in its order.
QList<Mismatch> checkRun(const ArchivedRun& run);

struct ArchiveCheck {
    int runs = 0;  // runs checked
    int files = 0; // files checked (logs included)
    QList<Mismatch> mismatches; // a damaged folder is one, on its manifest

    bool ok() const { return mismatches.isEmpty(); }
};

// Checks every run of the listing and counts every damaged folder as a mismatch.
ArchiveCheck checkArchive(const ArchiveListing& listing);

// The check as text for a person, lines ending with "\n": each mismatch as
// "<run id>  <file>: <what>", then "Histórico verificado: ...".
QString archiveCheckReport(const ArchiveCheck& check);

// Why a run cannot be compared: empty when every file of the run agrees with its
// manifest; else "a geração <id> não confere com o seu manifesto: <mismatches>".
QString comparisonRefusal(const ArchivedRun& run);

} // namespace tcezq::archive
