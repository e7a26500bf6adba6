// The edit's headless peer: the text lives in the control; there is no selection to show.
#include "vcl/edit.h"
#include "vcl/headless/peer.h"

namespace {

class THeadlessEditPeer final : public THeadlessWinPeer<TEditPeer> {
public:
    void SelectAll() override {}
};

} // namespace

std::unique_ptr<TEditPeer> MakeHeadlessPeer(TEdit&)
{
    return std::make_unique<THeadlessEditPeer>();
}
