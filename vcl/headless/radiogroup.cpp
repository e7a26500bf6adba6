// The radio group's headless peer: the items and the selection live in the control.
#include "vcl/radiogroup.h"
#include "vcl/headless/peer.h"

namespace {

class THeadlessRadioGroupPeer final : public THeadlessWinPeer<TRadioGroupPeer> {
public:
    void SetItems(const std::vector<std::string>&) override {}
    void SetItemIndex(int) override {}
    void SetItemTabStop(int, bool) override {}
};

} // namespace

std::unique_ptr<TRadioGroupPeer> MakeHeadlessPeer(TRadioGroup&)
{
    return std::make_unique<THeadlessRadioGroupPeer>();
}
