// The bevel's headless peer: nothing to paint on.
#include "vcl/bevel.h"
#include "vcl/headless/peer.h"

std::unique_ptr<TControlPeer> MakeHeadlessPeer(TBevel&)
{
    return std::make_unique<THeadlessPeer<TControlPeer>>();
}
