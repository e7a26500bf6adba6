#pragma once
// TLabel: one line of text; with AutoSize its size follows the caption, its left and top stay.
// A label may name the control it introduces (FocusControl): assistive technology then calls
// that control by the label's caption.
#include "vcl/control.h"

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;
    const char* ClassName() const override { return "TLabel"; }

    TLabelPeer& Peer() const { return PeerAs<TLabelPeer>(); }

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* focusControl);

    const TPropertyTable& Properties() const override;

protected:
    void TextChanged() override;
    void FontChanged() override;
    void ComponentRemoved(TComponent* component) override;

private:
    void AdjustBounds();

    bool autoSize_ = true;
    TWinControl* focusControl_ = nullptr;
};
