/*
 * Keeps SIGINT, SIGTERM and SIGHUP blocked and takes them on one detached thread through sigwait.
 * sigwait needs the signals blocked, and new threads inherit the mask, so blockInterruptSignals
 * must run before other threads are created.
 */
#include "cli/InterruptSignals.h"

#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace tcezq::cli {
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
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void watchInterruptSignals(std::atomic<bool>& stop, bool stopsRun)
{
    std::thread([&stop, stopsRun] {
        const sigset_t set = interruptSet();
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0)
                continue;
            // exchange returns the earlier value, so the first signal during a run only sets stop.
            // A second signal, or any signal when there is no run, writes the notice with write
            // and leaves with _exit(130), running no destructors.
            if (stop.exchange(true) || !stopsRun) {
                static const char text[] = "\ntcezq-cli: interrompido.\n";
                (void)!write(STDERR_FILENO, text, sizeof text - 1);
                _exit(130);
            }
        }
    }).detach();
}

} // namespace tcezq::cli
