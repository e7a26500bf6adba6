#include "vcl/win32/peer.h"

HWND ContainerOf(const TControlPeer& peer)
{
    return dynamic_cast<const TWin32Window&>(peer).Handle();
}
