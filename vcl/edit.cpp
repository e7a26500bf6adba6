#include "vcl/edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <limits>

#include "vcl/qt/convert.h"
#include "vcl/properties.h"

namespace {

class EditWidget final : public QLineEdit {
public:
    explicit EditWidget(TEdit& edit) : edit_(edit)
    {
        setMaxLength(std::numeric_limits<int>::max()); // no limit on what may be typed
    }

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

private:
    TEdit& edit_;
};

} // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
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

// A disabled edit takes no typing; it says so to assistive technology as the platform's own
// disabled entries do, read-only rather than editable.
void TEdit::EnabledChanged()
{
    TWinControl::EnabledChanged();
    HandleAs<QLineEdit>().setReadOnly(!Enabled());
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
    static const TPropertyTable table(TWinControl::Properties(), {
        P::String("Text", &TEdit::SetText),
        P::Boolean("AutoSelect", &TEdit::SetAutoSelect),
    });
    return table;
}
