#include "vcl/label.h"

#include <QFontMetrics>
#include <QLabel>
#include <cmath>

#include "vcl/properties.h"
#include "vcl/qt/convert.h"
#include "vcl/wincontrol.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText); // a caption is never markup
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetHandle(label);
}

TLabel::~TLabel()
{
    SetFocusControl(nullptr);
}

void TLabel::SetFocusControl(TWinControl* focusControl)
{
    if (focusControl == focusControl_)
        return;
    if (focusControl_)
        focusControl_->RemoveFocusLabel(this);
    focusControl_ = focusControl;
    // Qt relates a label to its buddy for assistive technology (labelled-by, label-for); the
    // captions carry no accelerator, so the buddy takes no shortcut.
    HandleAs<QLabel>().setBuddy(focusControl_ ? focusControl_->Handle() : nullptr);
    if (focusControl_)
        focusControl_->AddFocusLabel(this);
}

void TLabel::ComponentRemoved(TComponent* component)
{
    TControl::ComponentRemoved(component);
    if (component == focusControl_)
        focusControl_ = nullptr;
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::TextChanged()
{
    HandleAs<QLabel>().setText(ToQString(Caption()));
    AdjustBounds();
    if (focusControl_)
        focusControl_->UpdateAccessibleText();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!autoSize_)
        return;
    // Ascent and descent each rounded up, as the classic text metrics are: 13 pixels for the
    // 11-pixel font, the height the layout was made with.
    const QLabel& label = HandleAs<QLabel>();
    const QFontMetricsF metrics(label.font());
    const int height = static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    SetBounds(Left(), Top(), QFontMetrics(label.font()).horizontalAdvance(label.text()), height);
}

const TPropertyTable& TLabel::Properties() const
{
    using P = TPropertiesOf<TLabel>;
    // clang-format off
    static const TPropertyTable table(TControl::Properties(), {
        CaptionProperty(),
        P::Boolean("AutoSize", &TLabel::SetAutoSize),
        P::Reference("FocusControl", [](TLabel& label, TComponent* component) {
            auto* control = dynamic_cast<TWinControl*>(component);
            if (!control)
                throw Exception(component->Name() + " cannot take the focus");
            label.SetFocusControl(control);
        }),
    });
    // clang-format on
    return table;
}
