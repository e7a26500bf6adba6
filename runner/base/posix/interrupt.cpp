// Signals on POSIX systems: caught once, then their default again.
#include "runner/base/interrupt.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void Caught(int signal)
{
    caughtSignal = signal;
}

} // namespace

void CatchInterrupts()
{
    struct sigaction action {};
    action.sa_handler = Caught;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    // A file grown past the size the system allows fails its write instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

int InterruptingSignal()
{
    return caughtSignal;
}
