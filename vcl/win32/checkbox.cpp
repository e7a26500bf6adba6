// The check box's peer: a check box the system does not tick by itself (BS_CHECKBOX): a click,
// or Space, goes to the control, which decides the state and hands it back. A state set from
// outside (BM_SETCHECK from another program or assistive technology) goes to the control too.
// The arrow keys move the focus along the Tab cycle.
#include "vcl/checkbox.h"
#include "vcl/win32/peer.h"

namespace {

class TWin32CheckBoxPeer final : public TWin32WinPeer<TCheckBoxPeer> {
public:
    explicit TWin32CheckBoxPeer(TCheckBox& box)
        : TWin32WinPeer(CreateChildWindow(L"BUTTON", BS_CHECKBOX | WS_TABSTOP | WS_GROUP), box),
          box_(box)
    {
    }

    void SetChecked(bool checked) override
    {
        showing_ = true;
        SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        showing_ = false;
    }

    void Command(HWND, UINT code) override
    {
        if (code == BN_CLICKED)
            box_.Click();
    }

    std::optional<LRESULT> Message(HWND, UINT message, WPARAM wParam, LPARAM) override
    {
        if (message != BM_SETCHECK || showing_)
            return std::nullopt;
        box_.SetChecked(wParam == BST_CHECKED);
        return 0;
    }

    bool KeyDown(HWND, WPARAM key, LPARAM) override { return ArrowMovesFocus(box_, key); }

    HBRUSH ControlColour(HWND, HDC dc) override { return OnFace(dc); }

private:
    TCheckBox& box_;
    bool showing_ = false;
};

} // namespace

std::unique_ptr<TCheckBoxPeer> MakeWin32Peer(TCheckBox& box)
{
    return std::make_unique<TWin32CheckBoxPeer>(box);
}
