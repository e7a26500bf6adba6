/*
 * Paints a box as four filled strips: TBevel holds the style and asks for a repaint when it
 * changes, and its widget reads the style back at each paint instead of keeping a copy.
 */
#include "vcl/bevel.h"

#include <QPainter>
#include <QWidget>

#include "vcl/properties.h"
#include "vcl/qt/convert.h"

namespace {

class BevelWidget final : public QWidget {
public:
    // Mouse events pass through to whatever lies beneath the bevel.
    explicit BevelWidget(const TBevel& bevel) : bevel_(bevel) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool raised = bevel_.Style() == TBevelStyle::bsRaised;
        const QColor light = ToQColor(clBtnHighlight, palette());
        const QColor dark = ToQColor(clBtnShadow, palette());
        QPainter painter(this);
        const int line = UseScreenPixels(painter, *this);
        // Widget size turned into device pixels, the unit the strips are drawn in: at a ratio of
        // 2, a bevel of 9 by 329 becomes 18 by 658.
        const QSize size = (QSizeF(this->size()) * devicePixelRatioF()).toSize();
        const int w = size.width();
        const int h = size.height();
        // Top and left stop a line short of the far corners, which belong to bottom and right.
        painter.fillRect(0, 0, w - line, line, raised ? light : dark);
        painter.fillRect(0, 0, line, h - line, raised ? light : dark);
        painter.fillRect(w - line, 0, line, h, raised ? dark : light);
        painter.fillRect(0, h - line, w, line, raised ? dark : light);
    }

private:
    // Held by reference, so the bevel must outlive any paint of this widget.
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
    // clang-format off
    static const TPropertyTable table(TControl::Properties(), {
        P::Enumeration<TBevelStyle>("Style", &TBevel::SetStyle,
                                    {{"bsLowered", TBevelStyle::bsLowered}, {"bsRaised", TBevelStyle::bsRaised}}),
    });
    // clang-format on
    return table;
}
