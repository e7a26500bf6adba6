// The Qt backend's factory: the peer of each control kind.
#include "vcl/qt/backend.h"

#include "vcl/qt/peers.h"

TBackend& NativeBackend()
{
    static TQtBackend backend;
    return backend;
}

std::unique_ptr<TFormPeer> TQtBackend::CreatePeer(TForm& form)
{
    return MakeQtPeer(form);
}

std::unique_ptr<TLabelPeer> TQtBackend::CreatePeer(TLabel& label)
{
    return MakeQtPeer(label);
}

std::unique_ptr<TControlPeer> TQtBackend::CreatePeer(TBevel& bevel)
{
    return MakeQtPeer(bevel);
}

std::unique_ptr<TControlPeer> TQtBackend::CreatePeer(TShape& shape)
{
    return MakeQtPeer(shape);
}

std::unique_ptr<TEditPeer> TQtBackend::CreatePeer(TEdit& edit)
{
    return MakeQtPeer(edit);
}

std::unique_ptr<TUpDownPeer> TQtBackend::CreatePeer(TUpDown& upDown)
{
    return MakeQtPeer(upDown);
}

std::unique_ptr<TCheckBoxPeer> TQtBackend::CreatePeer(TCheckBox& box)
{
    return MakeQtPeer(box);
}

std::unique_ptr<TRadioGroupPeer> TQtBackend::CreatePeer(TRadioGroup& group)
{
    return MakeQtPeer(group);
}

std::unique_ptr<TScrollBarPeer> TQtBackend::CreatePeer(TScrollBar& bar)
{
    return MakeQtPeer(bar);
}

std::unique_ptr<TWinControlPeer> TQtBackend::CreatePeer(TButton& button)
{
    return MakeQtPeer(button);
}
