#pragma once
// The largest file this process may write (RLIMIT_FSIZE, "ulimit -f"), in bytes.
// Windows sets no such limit on a process.
#include <QtGlobal>

namespace tcezq {

// The soft limit in bytes; -1 when there is none.
qint64 fileSizeLimit();

} // namespace tcezq
