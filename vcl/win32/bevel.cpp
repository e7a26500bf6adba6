// The bevel's peer: a window on which the bevel paints its box, below its siblings, so that a
// control standing on it is not hidden.
#include "vcl/bevel.h"
#include "vcl/win32/paintbox.h"

namespace {

class TWin32BevelPeer final : public TWin32PaintBox {
public:
    using TWin32PaintBox::TWin32PaintBox;

    bool StandsBelow() const override { return true; }
};

} // namespace

std::unique_ptr<TControlPeer> MakeWin32Peer(TBevel& bevel)
{
    return std::make_unique<TWin32BevelPeer>(bevel);
}
