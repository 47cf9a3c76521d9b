/*
 * Blocks SIGINT, SIGTERM and SIGHUP so a detached thread takes them with sigwait, and ends the
 * process with status 130.
 */
#include "platform/InterruptSignals.h"

#include <csignal>
#include <pthread.h>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace tcezq {
namespace {

sigset_t interruptSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

void blockInterruptSignals()
{
    const sigset_t set = interruptSet();
    // Threads started after this inherit the blocked mask; SIGXFSZ is ignored, so a write past the
    // size limit fails instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

void watchInterruptSignals(std::function<void()> onSignal)
{
    std::thread([onSignal = std::move(onSignal)] {
        const sigset_t set = interruptSet();
        for (;;) {
            int signal = 0;
            // onSignal runs on this thread, once per signal received, not inside a signal handler.
            if (sigwait(&set, &signal) == 0)
                onSignal();
        }
    }).detach();
}

void exitAsInterrupted(const char* message)
{
    (void)!::write(STDERR_FILENO, message, std::strlen(message));
    ::_exit(130);
}

} // namespace tcezq
