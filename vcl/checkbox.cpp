#include "vcl/checkbox.h"

#include <QCheckBox>

#include "vcl/properties.h"
#include "vcl/qt/convert.h"

namespace {

// The whole control is clickable, not only the box and the text.
class CheckBoxWidget final : public QCheckBox {
protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner)
{
    auto* box = new CheckBoxWidget;
    QObject::connect(box, &QCheckBox::toggled, [this] { CallEvent(OnClick, this); });
    SetHandle(box);
    SetTabStop(true);
}

bool TCheckBox::Checked() const
{
    return HandleAs<QCheckBox>().isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    HandleAs<QCheckBox>().setChecked(checked); // toggles only on a change, and then raises OnClick
}

void TCheckBox::TextChanged()
{
    HandleAs<QCheckBox>().setText(ToQString(Caption()));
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
