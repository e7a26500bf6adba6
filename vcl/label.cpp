#include "vcl/label.h"

#include "vcl/backend.h"
#include "vcl/properties.h"
#include "vcl/wincontrol.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
}

TLabel::~TLabel()
{
    SetFocusControl(nullptr);
}

void TLabel::SetFocusControl(TWinControl* focusControl)
{
    if (focusControl == focusControl_)
        return;
    if (focusControl_)
        focusControl_->RemoveFocusLabel(this);
    focusControl_ = focusControl;
    Peer().SetFocusControl(focusControl_ ? &focusControl_->Peer() : nullptr);
    if (focusControl_)
        focusControl_->AddFocusLabel(this);
}

void TLabel::ComponentRemoved(TComponent* component)
{
    TControl::ComponentRemoved(component);
    if (component == focusControl_)
        focusControl_ = nullptr;
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::TextChanged()
{
    TControl::TextChanged();
    AdjustBounds();
    if (focusControl_)
        focusControl_->UpdateAccessibleText();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!autoSize_)
        return;
    const TSize size = Peer().TextExtent(Caption());
    SetBounds(Left(), Top(), size.width, size.height);
}

const TPropertyTable& TLabel::Properties() const
{
    using P = TPropertiesOf<TLabel>;
    // clang-format off
    static const TPropertyTable table(TControl::Properties(), {
        CaptionProperty(),
        P::Boolean("AutoSize", &TLabel::SetAutoSize),
        P::Reference("FocusControl", [](TLabel& label, TComponent* component) {
            auto* control = dynamic_cast<TWinControl*>(component);
            if (!control)
                throw Exception(component->Name() + " cannot take the focus");
            label.SetFocusControl(control);
        }),
    });
    // clang-format on
    return table;
}
