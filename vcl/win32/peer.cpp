#include "vcl/win32/peer.h"

#include "vcl/form.h"

HWND ContainerOf(const TControlPeer& peer)
{
    return dynamic_cast<const TWin32Window&>(peer).Handle();
}

bool ArrowMovesFocus(const TWinControl& control, WPARAM key)
{
    const bool forward = key == VK_RIGHT || key == VK_DOWN;
    if (!forward && key != VK_LEFT && key != VK_UP)
        return false;
    if (TForm* form = GetParentForm(control))
        form->SelectNext(forward);
    return true;
}
