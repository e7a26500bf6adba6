// The edit's peer: a QLineEdit whose every change of text (typing, a paste, assistive technology)
// goes to the control, which keeps the text. To assistive technology it is an edit of our own
// interface, and with an up-down attached a spin button.
#include <QLineEdit>

#include "vcl/edit.h"
#include "vcl/qt/accessible.h"
#include "vcl/qt/editaccessible.h"
#include "vcl/qt/peers.h"
#include "vcl/updown.h"

namespace {

// Qt's own limit of 32767 characters is the control's MaxLength.
class EditWidget final : public TReportsFocus<QLineEdit> {
public:
    explicit EditWidget(TEdit& edit) : TReportsFocus(edit, 0), edit_(edit) {}

    const TEdit& Edit() const { return edit_; }

private:
    TEdit& edit_;
};

QAccessibleInterface* AccessibleEdit(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<EditWidget*>(object))
        return new EditAccessible(widget, [&edit = widget->Edit()]() -> QWidget* {
            const TUpDown* upDown = AttachedUpDown(edit);
            return upDown ? &QtWidget(*upDown) : nullptr;
        });
    return nullptr;
}

class TQtEditPeer final : public TQtWinPeer<TEditPeer> {
public:
    explicit TQtEditPeer(TEdit& edit) : TQtWinPeer(MakeWidget(edit))
    {
        QObject::connect(&Line(), &QLineEdit::textChanged, [this, &edit](const QString& text) {
            if (!showing_)
                edit.TextEdited(ToStdString(text));
        });
    }

    void SetText(const std::string& text) override
    {
        showing_ = true;
        Line().setText(ToQString(text));
        showing_ = false;
    }

    void SelectAll() override { Line().selectAll(); }

private:
    static QWidget* MakeWidget(TEdit& edit)
    {
        InstallAccessibleFactory(AccessibleEdit);
        return new EditWidget(edit);
    }

    QLineEdit& Line() const { return static_cast<QLineEdit&>(Widget()); }

    bool showing_ = false;
};

} // namespace

std::unique_ptr<TEditPeer> MakeQtPeer(TEdit& edit)
{
    return std::make_unique<TQtEditPeer>(edit);
}
