#include "vcl/label.h"

#include <QFontMetrics>
#include <cmath>
#include <QLabel>

#include "vcl/qt/convert.h"
#include "vcl/properties.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText); // a caption is never markup
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetHandle(label);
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
    static const TPropertyTable table(TControl::Properties(), {
        CaptionProperty(),
        P::Boolean("AutoSize", &TLabel::SetAutoSize),
    });
    return table;
}
