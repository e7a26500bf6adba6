// The shape's headless peer: nothing to paint on.
#include "vcl/shape.h"
#include "vcl/headless/peer.h"

std::unique_ptr<TControlPeer> MakeHeadlessPeer(TShape&)
{
    return std::make_unique<THeadlessPeer<TControlPeer>>();
}
