#include "vcl/checkbox.h"

#include "vcl/backend.h"
#include "vcl/properties.h"

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
    SetTabStop(true);
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    Peer().SetChecked(checked);
    CallEvent(OnClick, this);
}

void TCheckBox::Click()
{
    if (EnabledInParents())
        SetChecked(!checked_);
}

const TPropertyTable& TCheckBox::Properties() const
{
    using P = TPropertiesOf<TCheckBox>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        CaptionProperty(),
        P::Boolean("Checked", &TCheckBox::SetChecked),
        P::Event("OnClick", &TCheckBox::OnClick),
    });
    // clang-format on
    return table;
}
