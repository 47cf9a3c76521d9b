#pragma once
// The manifest of an archived run, "manifesto.json": what the run was (exercise,
// bimester, scope, annexes, times, how it ended) and, per file it put in place, the
// figures of the copy (lines, bytes, SHA-256) and of its error log.
#include "archive/RunArchive.h"

#include <QByteArray>

namespace tcezq::archive {

// The manifest's text for run.
QByteArray manifestBytes(const ArchivedRun& run);

// Reads a manifest into run (every field but id and folder). False when the bytes
// are not a manifest: not JSON, no valid start time or bimester, a file name that
// would lead outside the run's folder, an ending this program does not know. A
// manifest without an ending is of a finished run (older manifests have none).
bool readManifest(const QByteArray& bytes, ArchivedRun& run);

} // namespace tcezq::archive
