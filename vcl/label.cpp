#include "vcl/label.h"

#include <QFontMetrics>
#include <cmath>
#include <QLabel>

#include "vcl/qt/convert.h"
#include "vcl/reader.h"

namespace {

QLabel& LabelOf(const TControl& control)
{
    return *static_cast<QLabel*>(control.Handle());
}

} // namespace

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
    LabelOf(*this).setText(ToQString(Caption()));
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
    const QFontMetricsF metrics(LabelOf(*this).font());
    const int height = static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    SetBounds(Left(), Top(), QFontMetrics(LabelOf(*this).font()).horizontalAdvance(LabelOf(*this).text()), height);
}

bool TLabel::AssignProperty(TReader& reader, const std::string& name, const TDfmValue& value)
{
    if (name == "Caption")
        SetCaption(reader.ReadString(value));
    else if (name == "AutoSize")
        SetAutoSize(reader.ReadBoolean(value));
    else
        return TControl::AssignProperty(reader, name, value);
    return true;
}
