// The up-down's headless peer: the position lives in the control and its edit.
#include "vcl/updown.h"
#include "vcl/headless/peer.h"

namespace {

class THeadlessUpDownPeer final : public THeadlessWinPeer<TUpDownPeer> {
public:
    void SetAssociate(TWinControlPeer*) override {}
    void SetPosition(int, int, int) override {}
};

} // namespace

std::unique_ptr<TUpDownPeer> MakeHeadlessPeer(TUpDown&)
{
    return std::make_unique<THeadlessUpDownPeer>();
}
