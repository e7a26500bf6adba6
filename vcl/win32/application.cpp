// The Win32 backend's application: the program's window, the message loop with the dialog keys,
// the idle moment, the error box and the program's file.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vcl/events.h"
#include "vcl/win32/backend.h"
#include "vcl/win32/programwindow.h"
#include "vcl/win32/system.h"
#include "vcl/win32/text.h"
#include "vcl/win32/window.h"

namespace {

// How a message moves the keyboard focus, if it does: a click, or a key (Tab, Shift+Tab, an
// arrow in a group). Anything else that moves it brings the window back to the front.
TFocusCause FocusCauseOf(const MSG& message)
{
    switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        return TFocusCause::Click;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return TFocusCause::Tab;
    default:
        return TFocusCause::Window;
    }
}

} // namespace

void TWin32Backend::Start(const TStartup& startup)
{
    startup_ = startup;
    if (!ProgramWindow()) {
        // A window cannot be made: there is no display to open (under wine, no X server).
        std::fprintf(stderr, "%s: no display to open\n", startup_.title.c_str());
        std::fflush(stderr);
        std::_Exit(startup_.noDisplayStatus);
    }
}

void TWin32Backend::Dispatch(MSG& message)
{
    const TFocusCauseScope cause(FocusCauseOf(message));
    try {
        if (message.message == WM_KEYDOWN)
            if (TWin32Window* window = WindowOf(message.hwnd);
                window && window->KeyDown(message.hwnd, message.wParam, message.lParam))
                return;
    } catch (...) {
        HandleEventException(nullptr, CaughtException());
        return;
    }
    // On a form, Tab, Shift+Tab and the arrows move the focus in the form's Tab order.
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (const TWin32Window* form = WindowOf(root); form && form->IsForm() && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool TWin32Backend::DispatchWaiting()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam)); // for the loop that runs the program
            return false;
        }
        Dispatch(message);
    }
    return true;
}

void TWin32Backend::Idle()
{
    if (startup_.idle)
        startup_.idle();
}

void TWin32Backend::Run()
{
    terminated_ = false;
    while (!terminated_) {
        if (!DispatchWaiting())
            break;
        if (terminated_)
            break;
        Idle();
        WaitMessage();
    }
}

void TWin32Backend::Terminate()
{
    terminated_ = true;
    PostMessageW(ProgramWindow(), WM_NULL, 0, 0); // wakes the loop if it waits
}

void TWin32Backend::ProcessMessages()
{
    DispatchWaiting();
}

void TWin32Backend::HandleMessagesFor(int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (!DispatchWaiting())
            return;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return;
        Idle();
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

void TWin32Backend::ShowError(const std::string& title, const std::string& message, TFormPeer* window)
{
    const HWND owner = window ? dynamic_cast<const TWin32Window&>(*window).Handle() : nullptr;
    // Without an owner the box is modal for every window of the program.
    const UINT style = MB_OK | MB_ICONERROR | (owner ? 0 : MB_TASKMODAL);
    if (MessageBoxW(owner, Widen(message).c_str(), Widen(title).c_str(), style) == 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str()); // no box can be shown
}

std::string TWin32Backend::ProgramPath() const
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return Narrow(path);
        }
        path.resize(path.size() * 2); // cut short: a longer path than MAX_PATH
    }
}

void TWin32Backend::Stop()
{
    CloseProgramWindow();
}
