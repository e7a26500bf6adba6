// The headless backend's factory: the peer of each control kind.
#include "vcl/headless/backend.h"

#include "vcl/headless/peer.h"

std::unique_ptr<TFormPeer> THeadlessBackend::CreatePeer(TForm& form)
{
    return MakeHeadlessPeer(form);
}

std::unique_ptr<TLabelPeer> THeadlessBackend::CreatePeer(TLabel& label)
{
    return MakeHeadlessPeer(label);
}

std::unique_ptr<TControlPeer> THeadlessBackend::CreatePeer(TBevel& bevel)
{
    return MakeHeadlessPeer(bevel);
}

std::unique_ptr<TControlPeer> THeadlessBackend::CreatePeer(TShape& shape)
{
    return MakeHeadlessPeer(shape);
}

std::unique_ptr<TEditPeer> THeadlessBackend::CreatePeer(TEdit& edit)
{
    return MakeHeadlessPeer(edit);
}

std::unique_ptr<TUpDownPeer> THeadlessBackend::CreatePeer(TUpDown& upDown)
{
    return MakeHeadlessPeer(upDown);
}

std::unique_ptr<TCheckBoxPeer> THeadlessBackend::CreatePeer(TCheckBox& box)
{
    return MakeHeadlessPeer(box);
}

std::unique_ptr<TRadioGroupPeer> THeadlessBackend::CreatePeer(TRadioGroup& group)
{
    return MakeHeadlessPeer(group);
}

std::unique_ptr<TScrollBarPeer> THeadlessBackend::CreatePeer(TScrollBar& bar)
{
    return MakeHeadlessPeer(bar);
}

std::unique_ptr<TWinControlPeer> THeadlessBackend::CreatePeer(TButton& button)
{
    return MakeHeadlessPeer(button);
}
