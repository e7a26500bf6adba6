// The button's peer: a QPushButton that answers Enter as Space, and is never a default button.
#include <QKeyEvent>
#include <QPushButton>

#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/qt/peers.h"

namespace {

class ButtonWidget final : public TReportsFocus<QPushButton> {
public:
    explicit ButtonWidget(TButton& button) : TReportsFocus(button, 0)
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

class TQtButtonPeer final : public TQtWinPeer<TWinControlPeer> {
public:
    explicit TQtButtonPeer(TButton& button) : TQtWinPeer(new ButtonWidget(button)), button_(button)
    {
        QObject::connect(&Button(), &QPushButton::clicked, [&button] { button.Click(); });
    }

    void SetText(const std::string& text) override
    {
        Button().setText(ToQString(text));
        // Qt 6.4 tells a screen reader of a new caption in a form it cannot read; the operator
        // who pressed the focused button hears it as an announcement instead ("Go").
        if (Button().hasFocus())
            if (TForm* form = GetParentForm(button_))
                form->Announce(text);
    }

private:
    QPushButton& Button() const { return static_cast<QPushButton&>(Widget()); }

    TButton& button_;
};

} // namespace

std::unique_ptr<TWinControlPeer> MakeQtPeer(TButton& button)
{
    return std::make_unique<TQtButtonPeer>(button);
}
