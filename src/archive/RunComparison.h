#pragma once
// One annex compared across archived runs: which earlier run a run is compared with,
// and the comparison of their files.
#include "archive/FileComparison.h"
#include "archive/RunArchive.h"

#include <QList>

namespace tcezq::archive {

// The run a run's annex is compared with by default: the newest run older than newer
// (in runs, newest first) that wrote the annex for the same court code, exercise and
// bimester. nullptr when there is none.
const ArchivedRun* previousRun(const QList<ArchivedRun>& runs, const ArchivedRun& newer, const QString& annex);

// Compares the annex's file of two runs (both must have written it), reading the
// archived copies. A file that cannot be read gives a comparison whose error says so.
FileComparison compareRuns(const ArchivedRun& older, const ArchivedRun& newer, const QString& annex);

// Compares the annex's file of a run with the file of the same name in folder.
FileComparison compareWithFolder(const ArchivedRun& run, const QString& annex, const QString& folder);

// How a report names a run: "20261213-093012-B01-1001 (13/12/2026 09:30:12)".
QString runName(const ArchivedRun& run);

} // namespace tcezq::archive
