// The edit's peer: a one-line edit box whose every change of text (typing, a paste, WM_SETTEXT
// from another program, assistive technology) goes to the control, which keeps the text.
#include "vcl/edit.h"
#include "vcl/win32/peer.h"

namespace {

class TWin32EditPeer final : public TWin32WinPeer<TEditPeer> {
public:
    explicit TWin32EditPeer(TEdit& edit)
        : TWin32WinPeer(CreateChildWindow(L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), edit),
          edit_(edit)
    {
        SendMessageW(Handle(), EM_SETLIMITTEXT, TEdit::MaxLength, 0);
    }

    void SetText(const std::string& text) override
    {
        showing_ = true;
        SetWindowTextW(Handle(), Widen(text).c_str());
        showing_ = false;
    }

    void SelectAll() override { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

    void Command(HWND window, UINT code) override
    {
        if (code == EN_CHANGE && !showing_)
            edit_.TextEdited(Narrow(WindowText(window)));
    }

private:
    TEdit& edit_;
    bool showing_ = false;
};

} // namespace

std::unique_ptr<TEditPeer> MakeWin32Peer(TEdit& edit)
{
    return std::make_unique<TWin32EditPeer>(edit);
}
