#include "vcl/bevel.h"

#include "vcl/backend.h"
#include "vcl/canvas.h"
#include "vcl/properties.h"

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
}

void TBevel::SetStyle(TBevelStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Peer().Invalidate();
}

void TBevel::Paint(TCanvas& canvas) const
{
    const bool raised = style_ == TBevelStyle::bsRaised;
    canvas.Frame3D(0, 0, Width(), Height(), raised ? clBtnHighlight : clBtnShadow,
                   raised ? clBtnShadow : clBtnHighlight);
}

const TPropertyTable& TBevel::Properties() const
{
    using P = TPropertiesOf<TBevel>;
    // clang-format off
    static const TPropertyTable table(TControl::Properties(), {
        P::Enumeration<TBevelStyle>("Style", &TBevel::SetStyle,
                                    {{"bsLowered", TBevelStyle::bsLowered}, {"bsRaised", TBevelStyle::bsRaised}}),
    });
    // clang-format on
    return table;
}
