#pragma once
// Ctrl-C and the request to end (SIGINT, SIGTERM, SIGHUP) belong to the program, not to
// the database client library, which would otherwise shut its connections down under a
// running statement. blockInProcess() is called first thing in main, before any thread
// exists, so that every thread started later (the database engine's included) has them
// blocked; watchInterruptSignals() then starts the one thread that receives them. For a
// generation run the first one sets
// the stop request, which the run looks at before every line; a second one ends the
// program at once with status 130, leaving the files of earlier runs as they were.
#include <atomic>

namespace tcezq::cli {

void blockInterruptSignals();
// stop must live as long as the program. Without a run to stop (stopsRun false) the
// first signal ends the program at once.
void watchInterruptSignals(std::atomic<bool>& stop, bool stopsRun);

} // namespace tcezq::cli
