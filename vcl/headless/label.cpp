// The label's headless peer: with no fonts to measure, a text takes half its height in width for
// each character, and the height of Liberation Sans' ascent and descent (13 pixels at 11).
#include <algorithm>
#include <cmath>

#include "vcl/headless/peer.h"
#include "vcl/label.h"

namespace {

class THeadlessLabelPeer final : public THeadlessPeer<TLabelPeer> {
public:
    void SetFont(const TFont& font) override
    {
        // A negative height is the characters' own; a positive one includes the leading.
        pixels_ = std::max(1, font.Height() < 0 ? -font.Height() : font.Height() * 4 / 5);
    }

    void SetFocusControl(TWinControlPeer*) override {}

    TSize TextExtent(const std::string& text) const override
    {
        int characters = 0;
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // not a continuation byte
        const int ascent = static_cast<int>(std::ceil(pixels_ * 0.905));
        const int descent = static_cast<int>(std::ceil(pixels_ * 0.212));
        return {(characters * pixels_ + 1) / 2, ascent + descent};
    }

private:
    int pixels_ = 11;
};

} // namespace

std::unique_ptr<TLabelPeer> MakeHeadlessPeer(TLabel&)
{
    return std::make_unique<THeadlessLabelPeer>();
}
