#include "vcl/checkbox.h"

#include <QCheckBox>

#include "vcl/qt/convert.h"
#include "vcl/reader.h"

namespace {

// The whole control is clickable, not only the box and the text.
class CheckBoxWidget final : public QCheckBox {
protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QCheckBox& BoxOf(const TControl& control)
{
    return *static_cast<QCheckBox*>(control.Handle());
}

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
    return BoxOf(*this).isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    BoxOf(*this).setChecked(checked); // toggles only on a change, and then raises OnClick
}

void TCheckBox::TextChanged()
{
    BoxOf(*this).setText(ToQString(Caption()));
}

bool TCheckBox::AssignProperty(TReader& reader, const std::string& name, const TDfmValue& value)
{
    if (name == "Caption")
        SetCaption(reader.ReadString(value));
    else if (name == "Checked")
        SetChecked(reader.ReadBoolean(value));
    else if (name == "OnClick")
        OnClick = reader.ReadNotifyEvent(value);
    else
        return TWinControl::AssignProperty(reader, name, value);
    return true;
}
