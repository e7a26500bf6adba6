#pragma once
// TCheckBox: a two-state box left of its caption. A click toggles it; every change of Checked,
// by the operator or from code, shows at once and raises OnClick.
#include "vcl/events.h"
#include "vcl/wincontrol.h"

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    const char* ClassName() const override { return "TCheckBox"; }

    bool Checked() const;
    void SetChecked(bool checked);

    TNotifyEvent OnClick;

    const TPropertyTable& Properties() const override;

protected:
    void TextChanged() override;
};
