// The button's peer: a push button that answers Enter as Space, and is never a default button.
// The arrow keys move the focus along the Tab cycle.
#include "vcl/button.h"
#include "vcl/win32/peer.h"

namespace {

class TWin32ButtonPeer final : public TWin32WinPeer<TWinControlPeer> {
public:
    explicit TWin32ButtonPeer(TButton& button)
        : TWin32WinPeer(CreateChildWindow(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP), button),
          button_(button)
    {
    }

    void Command(HWND, UINT code) override
    {
        if (code == BN_CLICKED)
            button_.Click();
    }

    // Outside a dialog, Enter would be taken for the dialog's default button; this button
    // takes it itself, once per press (not on the key's repeats).
    bool KeyDown(HWND, WPARAM key, LPARAM flags) override
    {
        if (key != VK_RETURN)
            return ArrowMovesFocus(button_, key);
        const bool repeat = (flags & (1 << 30)) != 0;
        if (!repeat)
            button_.Click();
        return true;
    }

    HBRUSH ControlColour(HWND, HDC dc) override { return OnFace(dc); }

private:
    TButton& button_;
};

} // namespace

std::unique_ptr<TWinControlPeer> MakeWin32Peer(TButton& button)
{
    return std::make_unique<TWin32ButtonPeer>(button);
}
