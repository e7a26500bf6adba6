#pragma once
// TLabel: one line of text; with AutoSize its size follows the caption, its left and top stay.
#include "vcl/control.h"

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    const char* ClassName() const override { return "TLabel"; }

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    const TPropertyTable& Properties() const override;

protected:
    void TextChanged() override;
    void FontChanged() override;

private:
    void AdjustBounds();

    bool autoSize_ = true;
};
