// Preloaded into the command-line program by a test: starts a thread from a library's
// start-up code, before the program's main, as some libraries do. A request to end must
// not reach that thread with its default action.
#include <pthread.h>
#include <unistd.h>

namespace {

void* idle(void*)
{
    for (;;)
        ::pause();
    return nullptr;
}

__attribute__((constructor)) void startThreadAtLoad()
{
    pthread_t thread;
    if (pthread_create(&thread, nullptr, idle, nullptr) == 0)
        pthread_detach(thread);
}

} // namespace
