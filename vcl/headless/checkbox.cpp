// The check box's headless peer: the state lives in the control.
#include "vcl/checkbox.h"
#include "vcl/headless/peer.h"

namespace {

class THeadlessCheckBoxPeer final : public THeadlessWinPeer<TCheckBoxPeer> {
public:
    void SetChecked(bool) override {}
};

} // namespace

std::unique_ptr<TCheckBoxPeer> MakeHeadlessPeer(TCheckBox&)
{
    return std::make_unique<THeadlessCheckBoxPeer>();
}
