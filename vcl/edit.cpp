#include "vcl/edit.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "vcl/editaccessible.h"
#include "vcl/properties.h"
#include "vcl/qt/accessible.h"
#include "vcl/qt/convert.h"
#include "vcl/updown.h"

namespace {

class EditWidget final : public QLineEdit {
public:
    // Qt's own limit of 32767 characters stays: Qt lays out the whole line on every key, and a
    // paste of a hundred thousand digits would freeze the window for minutes.
    explicit EditWidget(TEdit& edit) : edit_(edit) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        // Entering by Tab or from code selects; a click places the caret, and coming back to
        // the window keeps the selection the operator left.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edit_.FocusEntered();
    }

public:
    const TEdit& Edit() const { return edit_; }

private:
    TEdit& edit_;
};

// The up-down whose Associate the edit is, if any: it makes the edit a spin button.
QWidget* SpinnerOf(const TEdit& edit)
{
    const TComponent* owner = edit.Owner();
    for (int i = 0; owner && i < owner->ComponentCount(); ++i)
        if (auto* upDown = dynamic_cast<TUpDown*>(owner->Components(i)); upDown && upDown->Associate() == &edit)
            return upDown->Handle();
    return nullptr;
}

QAccessibleInterface* AccessibleEdit(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<EditWidget*>(object))
        return new EditAccessible(widget, [&edit = widget->Edit()] { return SpinnerOf(edit); });
    return nullptr;
}

} // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    InstallAccessibleFactory(AccessibleEdit);
    SetHandle(new EditWidget(*this));
    SetTabStop(true);
}

void TEdit::SelectAll()
{
    HandleAs<QLineEdit>().selectAll();
}

void TEdit::FocusEntered()
{
    if (autoSelect_)
        SelectAll();
}

// The text lives in the line edit alone, where the operator types it.
std::string TEdit::GetText() const
{
    return ToStdString(HandleAs<QLineEdit>().text());
}

void TEdit::StoreText(const std::string& text)
{
    HandleAs<QLineEdit>().setText(ToQString(text));
}

const TPropertyTable& TEdit::Properties() const
{
    using P = TPropertiesOf<TEdit>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        P::String("Text", &TEdit::SetText),
        P::Boolean("AutoSelect", &TEdit::SetAutoSelect),
    });
    // clang-format on
    return table;
}
