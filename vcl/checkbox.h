#pragma once
// TCheckBox: a two-state box left of its caption. A click toggles it; every change of Checked,
// by the operator or from code, shows at once and raises OnClick.
#include "vcl/events.h"
#include "vcl/wincontrol.h"

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    const char* ClassName() const override { return "TCheckBox"; }

    TCheckBoxPeer& Peer() const { return PeerAs<TCheckBoxPeer>(); }

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // From the peer: the operator clicked the box (or pressed Space on it). Toggles it while it
    // is enabled.
    void Click();

    TNotifyEvent OnClick;

    const TPropertyTable& Properties() const override;

private:
    bool checked_ = false;
};
