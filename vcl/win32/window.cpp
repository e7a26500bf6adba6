#include "vcl/win32/window.h"

#include "vcl/events.h"
#include "vcl/win32/accessible.h"
#include "vcl/win32/commoncontrols.h"

namespace {

// The property that leads from a window to the object behind it.
constexpr const wchar_t* objectProperty = L"TavreloWindow";
constexpr UINT_PTR subclassId = 1;

// How the focus is moving now; nullopt while a peer moves it for its control.
std::optional<TFocusCause> focusCause = TFocusCause::Window;

// The object behind a child a notification comes from: the child named by the message.
TWin32Window* Sender(UINT message, WPARAM, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return lParam ? WindowOf(reinterpret_cast<HWND>(lParam)) : nullptr;
    case WM_NOTIFY:
        return lParam ? WindowOf(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom) : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

TWin32Window* WindowOf(HWND window)
{
    return window ? static_cast<TWin32Window*>(GetPropW(window, objectProperty)) : nullptr;
}

TFocusCauseScope::TFocusCauseScope(std::optional<TFocusCause> cause) : previous_(focusCause)
{
    focusCause = cause;
}

TFocusCauseScope::~TFocusCauseScope()
{
    focusCause = previous_;
}

TWin32Window::~TWin32Window()
{
    if (accessible_) {
        accessible_->Disconnect();
        accessible_->Release();
    }
}

void TWin32Window::SetHandle(HWND window)
{
    handle_ = window;
    Adopt(window);
}

void TWin32Window::Adopt(HWND window)
{
    if (!window)
        return;
    SetPropW(window, objectProperty, this);
    SubclassWindow(window, SubclassProcedure, subclassId, reinterpret_cast<DWORD_PTR>(this));
}

void TWin32Window::RaiseAccessibleEvent(DWORD event) const
{
    if (handle_)
        NotifyWinEvent(event, handle_, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CALLBACK TWin32Window::SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR data)
{
    auto* self = reinterpret_cast<TWin32Window*>(data);
    if (message == WM_NCDESTROY) {
        UnsubclassWindow(window, SubclassProcedure, subclassId);
        RemovePropW(window, objectProperty);
        return DefaultSubclassProcedure(window, message, wParam, lParam);
    }
    // No exception may cross into the system; the layer's own code throws none on these paths,
    // and what a handler throws is shown where it is called.
    try {
        return self->Route(window, message, wParam, lParam);
    } catch (...) {
        HandleEventException(nullptr, CaughtException());
        return DefaultSubclassProcedure(window, message, wParam, lParam);
    }
}

LRESULT TWin32Window::Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (TWin32Window* sender = Sender(message, wParam, lParam)) {
        switch (message) {
        case WM_COMMAND:
            sender->Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case WM_NOTIFY:
            if (const std::optional<LRESULT> result = sender->Notify(*reinterpret_cast<const NMHDR*>(lParam)))
                return *result;
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            sender->Scroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
            return 0;
        default: // WM_CTLCOLOR*
            if (HBRUSH brush = sender->ControlColour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
            break;
        }
    }
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT && window == handle_) {
        if (!accessible_)
            accessible_ = TAccessibleWindow::Create(window, *this);
        if (accessible_)
            return LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(accessible_));
    }
    if (const std::optional<LRESULT> result = Message(window, message, wParam, lParam))
        return *result;
    const LRESULT result = DefaultSubclassProcedure(window, message, wParam, lParam);
    if (message == WM_SETFOCUS && focusCause)
        FocusTaken(window, *focusCause);
    return result;
}
