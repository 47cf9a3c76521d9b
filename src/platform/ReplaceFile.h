#pragma once
// Puts one file in the place of another in one step: a reader sees the old file or the
// new one, never a mix, and a failure leaves the old one as it was (rename on POSIX;
// MoveFileEx with replacement on Windows, where a plain rename refuses an existing name).
#include <QString>

namespace tcezq {

// False with the system's reason when the file could not be put in place.
bool replaceFile(const QString& from, const QString& to, QString* reason);

} // namespace tcezq
