#include "vcl/win32/announcement.h"

#include "vcl/win32/programwindow.h"

namespace {

constexpr UINT_PTR settleTimer = 1;
constexpr UINT settleMilliseconds = 300;

} // namespace

TAnnouncement::TAnnouncement(HWND form)
{
    SetHandle(CreateChildWindow(PaintBoxClass, 0, 0, form));
}

TAnnouncement::~TAnnouncement()
{
    if (Handle())
        DestroyWindow(Handle());
}

void TAnnouncement::Announce(const std::wstring& text)
{
    text_ = text;
    SetTimer(Handle(), settleTimer, settleMilliseconds, nullptr); // starts the wait again
}

std::optional<LRESULT> TAnnouncement::Message(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_TIMER || wParam != settleTimer)
        return std::nullopt;
    KillTimer(window, settleTimer);
    RaiseAccessibleEvent(EVENT_OBJECT_NAMECHANGE);
    RaiseAccessibleEvent(EVENT_SYSTEM_ALERT);
    return 0;
}
