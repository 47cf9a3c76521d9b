/*
 * Keeps SIGINT, SIGTERM and SIGHUP blocked through the thread mask and hands them to one detached
 * thread that takes them synchronously with sigwait.
 */
#include "app/InterruptSignals.h"

#include <csignal>
#include <pthread.h>
#include <thread>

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
    // This changes only the calling thread's mask; threads started afterwards inherit it.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

void watchInterruptSignals(std::function<void()> onSignal)
{
    std::thread([onSignal = std::move(onSignal)] {
        const sigset_t set = interruptSet();
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) == 0)
                onSignal();
        }
    }).detach();
}

} // namespace tcezq
