// The console's events on Windows. The system calls the handler on a thread of its own; the run
// asks for the flag between steps, as it does for a signal on POSIX.
#include "runner/base/interrupt.h"

#include <atomic>
#include <csignal>
#include <windows.h>

namespace {

std::atomic<int> caughtSignal = 0;

BOOL WINAPI Caught(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        // The second ends the program at once: the system's own handler takes it.
        return caughtSignal.exchange(SIGINT) == 0;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        // The process ends when this returns: it waits here while the run stops and writes its
        // outputs, until the program exits (or the system's patience ends, after 5 s or so).
        caughtSignal = SIGINT;
        ::Sleep(INFINITE);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void CatchInterrupts()
{
    // A program started in a new process group has Ctrl+C turned off; it is heard here all the same.
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    ::SetConsoleCtrlHandler(Caught, TRUE);
}

int InterruptingSignal()
{
    return caughtSignal;
}
