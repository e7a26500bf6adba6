#include "vcl/button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "vcl/form.h"
#include "vcl/properties.h"
#include "vcl/qt/convert.h"

namespace {

class ButtonWidget final : public QPushButton {
public:
    ButtonWidget()
    {
        setAutoDefault(false);
        setDefault(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Qt's push button answers Enter only in dialogs; this one answers it everywhere.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (!event->isAutoRepeat())
                click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    auto* button = new ButtonWidget;
    QObject::connect(button, &QPushButton::clicked, [this] { CallEvent(OnClick, this); });
    SetHandle(button);
    SetTabStop(true);
}

void TButton::Click()
{
    HandleAs<QPushButton>().click();
}

void TButton::TextChanged()
{
    HandleAs<QPushButton>().setText(ToQString(Caption()));
    // Qt 6.4 tells a screen reader of a new caption in a form it cannot read; the operator
    // who pressed the focused button hears it as an announcement instead ("Go").
    if (Handle()->hasFocus())
        if (TForm* form = GetParentForm(*this))
            form->Announce(Caption());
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
