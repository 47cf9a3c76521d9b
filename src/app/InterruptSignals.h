#pragma once
// Ctrl-C and the requests to end (SIGINT, SIGTERM, SIGHUP) belong to the program, not to
// the database client library, which would otherwise shut its connections down under a
// running statement. blockInterruptSignals() is called first thing in main, before any
// thread exists, so that every thread started later (the database engine's included)
// has them blocked; watchInterruptSignals() then starts the one thread that receives
// them and calls onSignal there for each one (it must only set flags or post to the
// event loop).
#include <functional>

namespace tcezq {

// Also makes a write past the file-size limit fail with an error (SIGXFSZ ignored)
// rather than end the program with the file half written.
void blockInterruptSignals();
void watchInterruptSignals(std::function<void()> onSignal);

} // namespace tcezq

// Written once in a program's main file: blocks the signals as the program is loaded,
// before the start-up code of any library it links runs (such code may start a thread
// of its own, which would then take a request to end by its default action and kill
// the program before main). Only the loader's own work comes earlier.
#define TCEZQ_BLOCK_INTERRUPT_SIGNALS_AT_LOAD                                                                     \
    namespace {                                                                                                   \
    void blockInterruptSignalsAtLoad(int, char**, char**)                                                         \
    {                                                                                                             \
        ::tcezq::blockInterruptSignals();                                                                         \
    }                                                                                                             \
    __attribute__((section(".preinit_array"), used)) void (*blockInterruptSignalsAtLoadEntry)(int, char**,       \
                                                                                               char**) =         \
        &blockInterruptSignalsAtLoad;                                                                             \
    }

