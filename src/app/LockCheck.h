#pragma once
// Asks the current year's database whether it is locked for maintenance (the lock
// columns of CADCLI), over a short connection of its own.
#include "app/ErrorTranslator.h"

namespace tcezq {

// ok is false when the configuration, the connection or the query failed; whatever
// was opened is closed again.
LockState readLockState(const QString& programFolder);

} // namespace tcezq
