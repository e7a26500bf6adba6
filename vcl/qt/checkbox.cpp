// The check box's peer: a QCheckBox that leaves every click to the control, which decides the
// state and hands it back.
#include <QCheckBox>

#include "vcl/checkbox.h"
#include "vcl/qt/peers.h"

namespace {

class CheckBoxWidget final : public TReportsFocus<QCheckBox> {
public:
    explicit CheckBoxWidget(TCheckBox& box) : TReportsFocus(box, 0), box_(box) {}

protected:
    // The whole control is clickable, not only the box and the text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click, or Space: the control toggles, and shows the state through its peer.
    void nextCheckState() override { box_.Click(); }

private:
    TCheckBox& box_;
};

class TQtCheckBoxPeer final : public TQtWinPeer<TCheckBoxPeer> {
public:
    explicit TQtCheckBoxPeer(TCheckBox& box) : TQtWinPeer(new CheckBoxWidget(box))
    {
        // Paths that set Qt's state directly, such as assistive technology's toggle action.
        QObject::connect(&Box(), &QCheckBox::toggled, [this, &box](bool checked) {
            if (!showing_)
                box.SetChecked(checked);
        });
    }

    void SetText(const std::string& text) override { Box().setText(ToQString(text)); }

    void SetChecked(bool checked) override
    {
        showing_ = true;
        Box().setChecked(checked);
        showing_ = false;
    }

private:
    QCheckBox& Box() const { return static_cast<QCheckBox&>(Widget()); }

    bool showing_ = false;
};

} // namespace

std::unique_ptr<TCheckBoxPeer> MakeQtPeer(TCheckBox& box)
{
    return std::make_unique<TQtCheckBoxPeer>(box);
}
