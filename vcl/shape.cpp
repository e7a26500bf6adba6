#include "vcl/shape.h"

#include <algorithm>

#include "vcl/backend.h"
#include "vcl/canvas.h"
#include "vcl/properties.h"

TShape::TShape(TComponent* AOwner) : TControl(AOwner), brush_([this] { Peer().Invalidate(); })
{
    SetPeer(Backend().CreatePeer(*this));
}

void TShape::SetShape(TShapeType shape)
{
    if (shape == shape_)
        return;
    shape_ = shape;
    Peer().Invalidate();
}

void TShape::Paint(TCanvas& canvas) const
{
    canvas.Pen().SetColor(clBlack);
    canvas.Brush().SetColor(brush_.Color());
    if (shape_ == TShapeType::stRoundRect) {
        // Corners are quarter ellipses a quarter of the shorter side across.
        const int corner = std::min(Width(), Height()) / 4;
        canvas.RoundRect(0, 0, Width(), Height(), corner, corner);
    } else {
        canvas.Rectangle(0, 0, Width(), Height());
    }
}

const TPropertyTable& TShape::Properties() const
{
    using P = TPropertiesOf<TShape>;
    // clang-format off
    static const TPropertyTable table(TControl::Properties(), {
        P::Color("Brush.Color", [](TShape& shape, TColor color) { shape.Brush().SetColor(color); }),
        P::Enumeration<TShapeType>("Shape", &TShape::SetShape,
                                   {{"stRectangle", TShapeType::stRectangle}, {"stRoundRect", TShapeType::stRoundRect}}),
    });
    // clang-format on
    return table;
}
