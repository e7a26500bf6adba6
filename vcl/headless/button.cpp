// The button's headless peer: the caption lives in the control.
#include "vcl/button.h"
#include "vcl/headless/peer.h"

std::unique_ptr<TWinControlPeer> MakeHeadlessPeer(TButton&)
{
    return std::make_unique<THeadlessWinPeer<TWinControlPeer>>();
}
