#include "vcl/button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "vcl/qt/convert.h"
#include "vcl/reader.h"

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

void TButton::TextChanged()
{
    static_cast<QPushButton*>(Handle())->setText(ToQString(Caption()));
}

bool TButton::AssignProperty(TReader& reader, const std::string& name, const TDfmValue& value)
{
    if (name == "Caption")
        SetCaption(reader.ReadString(value));
    else if (name == "OnClick")
        OnClick = reader.ReadNotifyEvent(value);
    else
        return TWinControl::AssignProperty(reader, name, value);
    return true;
}
