#include "vcl/bevel.h"

#include <QPainter>
#include <QWidget>

#include "vcl/qt/convert.h"
#include "vcl/properties.h"

namespace {

class BevelWidget final : public QWidget {
public:
    explicit BevelWidget(const TBevel& bevel) : bevel_(bevel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool raised = bevel_.Style() == TBevelStyle::bsRaised;
        const QColor light = ToQColor(clBtnHighlight, palette());
        const QColor dark = ToQColor(clBtnShadow, palette());
        const int right = width() - 1;
        const int bottom = height() - 1;
        QPainter painter(this);
        painter.setPen(raised ? light : dark);
        painter.drawLine(0, 0, right - 1, 0);
        painter.drawLine(0, 0, 0, bottom - 1);
        painter.setPen(raised ? dark : light);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
    }

private:
    const TBevel& bevel_;
};

} // namespace

TBevel::TBevel(TComponent* AOwner) : TControl(AOwner)
{
    SetHandle(new BevelWidget(*this));
}

void TBevel::SetStyle(TBevelStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Handle()->update();
}

const TPropertyTable& TBevel::Properties() const
{
    using P = TPropertiesOf<TBevel>;
    static const TPropertyTable table(TControl::Properties(), {
        P::Enumeration<TBevelStyle>("Style", &TBevel::SetStyle,
                                    {{"bsLowered", TBevelStyle::bsLowered}, {"bsRaised", TBevelStyle::bsRaised}}),
    });
    return table;
}
