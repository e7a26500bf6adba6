#pragma once
// TShape: a rectangle or rounded rectangle with a one-pixel black outline and a solid fill in
// Brush.Color. A colour change marks it for painting again; the paint comes after the handler.
#include "vcl/control.h"

enum class TShapeType { stRectangle, stRoundRect };

class TShape : public TControl {
public:
    explicit TShape(TComponent* AOwner);
    const char* ClassName() const override { return "TShape"; }

    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    // A shape used as a lamp is dark when filled black, and lit in any other colour.
    bool Lit() const { return brush_.Color() != clBlack; }

    const TPropertyTable& Properties() const override;
    void Paint(TCanvas& canvas) const override;

private:
    TBrush brush_;
    TShapeType shape_ = TShapeType::stRectangle;
};
