// The up-down's peer: the system's up-down control, which draws the arrows, repeats them while
// one is held, and catches Up and Down in its buddy, the associated edit. Each step it announces
// (UDN_DELTAPOS) goes to the control, which announces it to the program, may be refused, and
// applies it itself: the control writes the edit's text and hands the position back here, so the
// system's control never steps on its own. It never takes the focus; the edit keeps it.
#include "vcl/updown.h"
#include "vcl/sysutils.h"
#include "vcl/win32/peer.h"

namespace {

class TWin32UpDownPeer final : public TWin32WinPeer<TUpDownPeer> {
public:
    explicit TWin32UpDownPeer(TUpDown& upDown)
        : TWin32WinPeer(CreateChildWindow(UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_NOTHOUSANDS), upDown),
          upDown_(upDown)
    {
        // Every step is one Increment, also while an arrow is held.
        UDACCEL step{0, 1};
        SendMessageW(Handle(), UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        SetPosition(upDown.Position(), upDown.Min(), upDown.Max());
    }

    void SetTabStop(bool) override {}

    void SetAssociate(TWinControlPeer* associate) override
    {
        // The buddy's arrow keys come here; without an alignment style the edit keeps its place.
        SendMessageW(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(associate ? ContainerOf(*associate) : nullptr),
                     0);
    }

    void SetPosition(int position, int min, int max) override
    {
        SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
        SendMessageW(Handle(), UDM_SETPOS32, 0, position);
        RaiseAccessibleEvent(EVENT_OBJECT_VALUECHANGE);
    }

    std::optional<LRESULT> Notify(const NMHDR& header) override
    {
        if (header.code != UDN_DELTAPOS)
            return std::nullopt;
        const int delta = reinterpret_cast<const NMUPDOWN&>(header).iDelta;
        if (delta != 0) {
            const int direction = delta > 0 ? +1 : -1;
            // An arrow clicked or held holds the mouse button; otherwise a key in the edit stepped.
            if (GetKeyState(VK_LBUTTON) < 0 || GetCapture() == Handle())
                upDown_.Step(direction);
            else
                upDown_.ArrowKey(direction);
        }
        return TRUE; // the control has applied the step, or refused it
    }

    long AccessibleRole() const override { return ROLE_SYSTEM_SPINBUTTON; }
    std::optional<std::wstring> AccessibleValue() const override { return Widen(IntToStr(upDown_.Position())); }

private:
    HWND FocusWindow(int) const override { return nullptr; }

    TUpDown& upDown_;
};

} // namespace

std::unique_ptr<TUpDownPeer> MakeWin32Peer(TUpDown& upDown)
{
    return std::make_unique<TWin32UpDownPeer>(upDown);
}
