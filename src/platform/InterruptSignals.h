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
// rather than end the program with the file half written. On Windows (Ctrl-C,
// Ctrl-Break, the console closed, the session ending) nothing needs blocking and the
// watcher is a console control handler.
void blockInterruptSignals();
void watchInterruptSignals(std::function<void()> onSignal);
// Writes message to standard error as it stands (no buffer, no lock: safe from the
// watcher while another thread writes) and ends the program at once with status 130.
[[noreturn]] void exitAsInterrupted(const char* message);

} // namespace tcezq

// Written once in a program's main file: blocks the signals as the program is loaded,
// before the start-up code of any library it links runs (such code may start a thread
// of its own, which would then take a request to end by its default action and kill
// the program before main). Only the loader's own work comes earlier.
#if defined(__ELF__)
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
#else
// Elsewhere (Windows) the console's control events reach the handler that main sets;
// nothing runs before it that could end the program by default.
#define TCEZQ_BLOCK_INTERRUPT_SIGNALS_AT_LOAD
#endif
