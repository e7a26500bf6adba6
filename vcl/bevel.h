#pragma once
// TBevel: a one-pixel box, raised (light top and left, dark bottom and right) or lowered;
// the inside is not painted.
#include "vcl/control.h"

enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl {
public:
    explicit TBevel(TComponent* AOwner);
    const char* ClassName() const override { return "TBevel"; }

    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

    const TPropertyTable& Properties() const override;
    void Paint(TCanvas& canvas) const override;

private:
    TBevelStyle style_ = TBevelStyle::bsLowered;
};
