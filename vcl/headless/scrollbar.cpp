// The scroll bar's headless peer: the range and position live in the control.
#include "vcl/scrollbar.h"
#include "vcl/headless/peer.h"

namespace {

class THeadlessScrollBarPeer final : public THeadlessWinPeer<TScrollBarPeer> {
public:
    void SetRange(int, int, int) override {}
};

} // namespace

std::unique_ptr<TScrollBarPeer> MakeHeadlessPeer(TScrollBar&)
{
    return std::make_unique<THeadlessScrollBarPeer>();
}
