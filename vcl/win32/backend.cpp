// The Win32 backend's factory: the peer of each control kind.
#include "vcl/win32/backend.h"

#include "vcl/win32/peer.h"

TBackend& NativeBackend()
{
    static TWin32Backend backend;
    return backend;
}

std::unique_ptr<TFormPeer> TWin32Backend::CreatePeer(TForm& form)
{
    return MakeWin32Peer(form);
}

std::unique_ptr<TLabelPeer> TWin32Backend::CreatePeer(TLabel& label)
{
    return MakeWin32Peer(label);
}

std::unique_ptr<TControlPeer> TWin32Backend::CreatePeer(TBevel& bevel)
{
    return MakeWin32Peer(bevel);
}

std::unique_ptr<TControlPeer> TWin32Backend::CreatePeer(TShape& shape)
{
    return MakeWin32Peer(shape);
}

std::unique_ptr<TEditPeer> TWin32Backend::CreatePeer(TEdit& edit)
{
    return MakeWin32Peer(edit);
}

std::unique_ptr<TUpDownPeer> TWin32Backend::CreatePeer(TUpDown& upDown)
{
    return MakeWin32Peer(upDown);
}

std::unique_ptr<TCheckBoxPeer> TWin32Backend::CreatePeer(TCheckBox& box)
{
    return MakeWin32Peer(box);
}

std::unique_ptr<TRadioGroupPeer> TWin32Backend::CreatePeer(TRadioGroup& group)
{
    return MakeWin32Peer(group);
}

std::unique_ptr<TScrollBarPeer> TWin32Backend::CreatePeer(TScrollBar& bar)
{
    return MakeWin32Peer(bar);
}

std::unique_ptr<TWinControlPeer> TWin32Backend::CreatePeer(TButton& button)
{
    return MakeWin32Peer(button);
}
