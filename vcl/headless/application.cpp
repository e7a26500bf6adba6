// The headless backend's application: an event loop over its clock, and errors on standard error.
#include <cstdio>
#include <thread>
#include <utility>

#include "vcl/headless/backend.h"

THeadlessBackend& HeadlessBackend()
{
    static THeadlessBackend backend;
    return backend;
}

void THeadlessBackend::Start(const TStartup& startup)
{
    startup_ = startup;
}

void THeadlessBackend::Idle()
{
    if (startup_.idle)
        startup_.idle();
}

void THeadlessBackend::WaitUntil(THeadlessClock::TTime deadline)
{
    const std::optional<THeadlessClock::TTime> due = clock_.NextDue();
    std::this_thread::sleep_until(due && *due < deadline ? *due : deadline);
}

void THeadlessBackend::Run()
{
    terminated_ = false;
    while (!terminated_) {
        clock_.DeliverDue();
        if (terminated_)
            break;
        Idle();
        const std::optional<THeadlessClock::TTime> due = clock_.NextDue();
        if (terminated_ || !due)
            break;
        std::this_thread::sleep_until(*due);
    }
}

void THeadlessBackend::Terminate()
{
    terminated_ = true;
}

void THeadlessBackend::ProcessMessages()
{
    clock_.DeliverDue();
}

void THeadlessBackend::HandleMessagesFor(int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        clock_.DeliverDue();
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        Idle();
        WaitUntil(deadline);
    }
}

void THeadlessBackend::ShowError(const std::string& title, const std::string& message, TFormPeer*)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    errorsShown_.push_back(title + ": " + message);
}

std::vector<std::string> THeadlessBackend::TakeAnnouncements()
{
    return std::exchange(announcements_, {});
}

std::vector<std::string> THeadlessBackend::TakeErrorsShown()
{
    return std::exchange(errorsShown_, {});
}
