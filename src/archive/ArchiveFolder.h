#pragma once
// Where the archive of generation runs lives: the folder QUBA.INI names in
// [QUBA] Pasta_Historico (a relative path counts from the program folder), or else
// the folder "HISTORICO_TCE" beside the data directory (beside the program when the
// data directory is on a database server).
#include <QString>

namespace tcezq {
class Session;
}

namespace tcezq::archive {

// The QUBA.INI key that moves the archive.
QString archiveFolderKey();

// The archive folder for a session (may throw AppError when the data directory cannot
// be resolved). Always ends with "/".
QString archiveFolder(const Session& session);

} // namespace tcezq::archive
