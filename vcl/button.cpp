#include "vcl/button.h"

#include "vcl/backend.h"
#include "vcl/properties.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
    SetTabStop(true);
}

void TButton::Click()
{
    if (EnabledInParents())
        CallEvent(OnClick, this);
}

const TPropertyTable& TButton::Properties() const
{
    using P = TPropertiesOf<TButton>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        CaptionProperty(),
        P::Event("OnClick", &TButton::OnClick),
    });
    // clang-format on
    return table;
}
