// The shape's peer: a window on which the shape paints itself, and a lamp to assistive technology
// (its own accessible object: named by its hint, the motor command; "lit" or "dark"; an
// indicator).
#include "vcl/shape.h"
#include "vcl/win32/paintbox.h"

namespace {

// Posted to the lamp's window when its colour may have changed.
constexpr UINT checkColour = WM_APP + 1;

class TWin32ShapePeer final : public TWin32PaintBox {
public:
    explicit TWin32ShapePeer(const TShape& shape)
        : TWin32PaintBox(shape),
          shape_(shape),
          colourShown_(shape.Brush().Color()),
          shapeShown_(shape.Shape()),
          litShown_(shape.Lit())
    {
    }

    // A new colour shows once the handler in hand is done, and only if it ended different from
    // what is shown: the dark step between two lamp commands is never seen, and a pass that
    // changes nothing (every tick) costs no paint. Anything else shows at once.
    void Invalidate() override
    {
        if (shape_.Shape() != shapeShown_) {
            shapeShown_ = shape_.Shape();
            TWin32PaintBox::Invalidate();
            return;
        }
        if (!colourPending_) {
            colourPending_ = true;
            PostMessageW(Handle(), checkColour, 0, 0);
        }
    }

    std::optional<LRESULT> Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != checkColour)
            return TWin32PaintBox::Message(window, message, wParam, lParam);
        colourPending_ = false;
        const TColor colour = shape_.Brush().Color();
        if (colour != colourShown_) {
            colourShown_ = colour;
            TWin32PaintBox::Invalidate();
        }
        if (shape_.Lit() != litShown_) {
            litShown_ = shape_.Lit();
            RaiseAccessibleEvent(EVENT_OBJECT_VALUECHANGE);
        }
        return 0;
    }

    long AccessibleRole() const override { return ROLE_SYSTEM_INDICATOR; }
    std::optional<std::wstring> AccessibleValue() const override { return shape_.Lit() ? L"lit" : L"dark"; }

private:
    const TShape& shape_;
    TColor colourShown_;
    TShapeType shapeShown_;
    bool litShown_;
    bool colourPending_ = false;
};

} // namespace

std::unique_ptr<TControlPeer> MakeWin32Peer(TShape& shape)
{
    return std::make_unique<TWin32ShapePeer>(shape);
}
