// Windows: Ctrl-C, Ctrl-Break, the console window closed, the user logging off or the
// system shutting down reach a console control handler, which runs on a thread of its
// own as the POSIX watcher does. Built only on Windows.
#include "platform/InterruptSignals.h"

#include <cstring>
#include <io.h>
#include <stdlib.h>
#include <windows.h>

namespace tcezq {
namespace {

std::function<void()>& handler()
{
    static std::function<void()> onSignal;
    return onSignal;
}

BOOL WINAPI onConsoleControl(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (handler())
            handler()();
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void blockInterruptSignals()
{
    // Until the watcher is set, Ctrl-C is ignored rather than ending the program.
    SetConsoleCtrlHandler(nullptr, TRUE);
}

void watchInterruptSignals(std::function<void()> onSignal)
{
    handler() = std::move(onSignal);
    SetConsoleCtrlHandler(nullptr, FALSE);
    SetConsoleCtrlHandler(&onConsoleControl, TRUE);
}

void exitAsInterrupted(const char* message)
{
    (void)_write(2, message, unsigned(std::strlen(message)));
    _exit(130);
}

} // namespace tcezq
