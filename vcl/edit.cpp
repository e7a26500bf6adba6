#include "vcl/edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <limits>

#include "vcl/qt/convert.h"
#include "vcl/reader.h"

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

QLineEdit& LineEditOf(const TControl& control)
{
    return *static_cast<QLineEdit*>(control.Handle());
}

} // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetHandle(new EditWidget(*this));
    SetTabStop(true);
}

void TEdit::SelectAll()
{
    LineEditOf(*this).selectAll();
}

void TEdit::FocusEntered()
{
    if (autoSelect_)
        SelectAll();
}

void TEdit::NameChanged()
{
    TWinControl::NameChanged();
    Handle()->setAccessibleName(ToQString(Name()));
}

std::string TEdit::GetText() const
{
    return ToStdString(LineEditOf(*this).text());
}

void TEdit::TextChanged()
{
    LineEditOf(*this).setText(ToQString(TWinControl::GetText()));
}

bool TEdit::AssignProperty(TReader& reader, const std::string& name, const TDfmValue& value)
{
    if (name == "Text")
        SetText(reader.ReadString(value));
    else if (name == "AutoSelect")
        SetAutoSelect(reader.ReadBoolean(value));
    else
        return TWinControl::AssignProperty(reader, name, value);
    return true;
}
