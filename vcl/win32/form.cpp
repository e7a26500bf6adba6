// The form's peer: a top-level window at its designed place (moved into view where the screen is
// too small), sized for its inside at its monitor's density and scaled again when it moves to
// another, on the light 3-D face; Tab and the arrow keys move the focus in the Tab order (the
// message loop's IsDialogMessage walks the windows in their stacking order, which follows it);
// the focus comes back where it was when the window is active again; closing it cannot be refused.
#include <algorithm>
#include <vector>

#include "vcl/form.h"
#include "vcl/win32/announcement.h"
#include "vcl/win32/peer.h"
#include "vcl/win32/placement.h"

namespace {

DWORD FormStyle(bool fixedBorder)
{
    // A single border cannot be dragged, but the window still maximises, which enlarges only the face.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    return fixedBorder ? style : style | WS_THICKFRAME;
}

constexpr DWORD formExStyle = WS_EX_CONTROLPARENT;

HWND MakeFormWindow()
{
    return CreateWindowExW(formExStyle, FormClass, L"", FormStyle(false), 0, 0, 0, 0, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

class TWin32FormPeer final : public TWin32WinPeer<TFormPeer> {
public:
    explicit TWin32FormPeer(TForm& form) : TWin32WinPeer(MakeFormWindow(), form), form_(form), announcement_(Handle())
    {
    }

    // A form stands on no other window.
    void SetParent(TWinControlPeer*) override {}

    // Left and Top place the window's outer corner on the screen; the inside has its own size.
    void SetBounds(int left, int top, int, int) override
    {
        designed_ = {left, top};
        SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void SetClientSize(int width, int height, bool fixedBorder) override
    {
        client_ = {width, height};
        SetWindowLongPtrW(Handle(), GWL_STYLE,
                          (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE) | FormStyle(fixedBorder));
        ApplySize();
    }

    void SetTabOrder(const std::vector<TWinControlPeer*>& cycle) override
    {
        // IsDialogMessage visits the windows in their stacking order, and Win32 stacks each new
        // window below the ones before it. So the Tab cycle goes on top in its order; under it
        // the other controls in creation order (later lamps below earlier ones, whose outlines
        // coincide), and at the bottom the frames others may stand on (bevels).
        std::vector<HWND> order;
        for (const TWinControlPeer* peer : cycle)
            order.push_back(ContainerOf(*peer));
        std::vector<HWND> below;
        for (int i = 0; i < form_.ControlCount(); ++i) {
            const TControl& control = *form_.Controls(i);
            if (dynamic_cast<const TWinControl*>(&control))
                continue;
            const auto& window = dynamic_cast<const TWin32Window&>(control.Peer());
            (window.StandsBelow() ? below : order).push_back(window.Handle());
        }
        order.insert(order.end(), below.begin(), below.end());
        order.push_back(announcement_.Handle());
        HWND after = HWND_TOP;
        for (HWND window : order) {
            SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            after = window;
        }
    }

    void Show() override
    {
        if (!shownBefore_) {
            shownBefore_ = true;
            Place();
        }
        ShowWindow(Handle(), SW_SHOWNORMAL);
        UpdateWindow(Handle());
    }

    void Close() override
    {
        ShowWindow(Handle(), SW_HIDE);
        form_.Closed();
    }

    void Announce(const std::string& text) override { announcement_.Announce(Widen(text)); }

    bool IsForm() const override { return true; }

    void RequestFocus(HWND window) override
    {
        focus_ = window;
        // A window not yet shown, or not active, gives it the focus once it is.
        if (IsWindowVisible(Handle()) && GetActiveWindow() == Handle())
            ::SetFocus(window);
    }

    void Rescale() override
    {
        ApplySize();
        for (int i = 0; i < form_.ControlCount(); ++i)
            dynamic_cast<TWin32Window&>(form_.Controls(i)->Peer()).Rescale();
    }

    std::optional<LRESULT> Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_CLOSE:
            Close(); // nothing can refuse: closing the main form ends the program
            return 0;
        case WM_ERASEBKGND: {
            RECT inside;
            GetClientRect(window, &inside);
            FillRect(reinterpret_cast<HDC>(wParam), &inside, FaceBrush());
            return 1;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE)
                if (HWND focused = GetFocus(); focused && IsChild(window, focused))
                    focus_ = focused;
            return std::nullopt; // the system's own sets the focus to the window, then WM_SETFOCUS
        case WM_SETFOCUS:
            if (focus_ && IsWindow(focus_) && IsChild(window, focus_) && IsWindowEnabled(focus_))
                ::SetFocus(focus_);
            return 0;
        case WM_DPICHANGED: {
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            Rescale();
            SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        default:
            return std::nullopt;
        }
    }

private:
    // The outer size that gives the inside its designed size at the window's density.
    SIZE OuterSize() const
    {
        const UINT dpi = Dpi();
        RECT outer{0, 0, Scaled(client_.cx, dpi), Scaled(client_.cy, dpi)};
        AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE, formExStyle,
                                 dpi);
        return {outer.right - outer.left, outer.bottom - outer.top};
    }

    void ApplySize()
    {
        const SIZE size = OuterSize();
        SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    // At its designed place, on the monitor there, if the whole window fits that monitor's work
    // area (the screen less the task bar); otherwise moved by the least that brings it in.
    void Place()
    {
        // Moved there first, so that the window takes that monitor's density.
        SetWindowPos(Handle(), nullptr, designed_.x, designed_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        const SIZE size = OuterSize();
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromPoint(designed_, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT place =
            FitInside({designed_.x, designed_.y, designed_.x + size.cx, designed_.y + size.cy}, monitor.rcWork);
        SetWindowPos(Handle(), nullptr, place.left, place.top, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    TForm& form_;
    TAnnouncement announcement_;
    POINT designed_{};
    SIZE client_{};
    bool shownBefore_ = false;
    HWND focus_ = nullptr; // the control that has the focus while the window is active
};

} // namespace

std::unique_ptr<TFormPeer> MakeWin32Peer(TForm& form)
{
    return std::make_unique<TWin32FormPeer>(form);
}
