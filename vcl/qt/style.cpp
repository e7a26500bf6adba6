#include "vcl/qt/style.h"

#include <QScrollBar>

int TClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    switch (hint) {
    // A click in the trough steps toward the pointer, never jumps to it; nor does a middle click.
    case SH_ScrollBar_LeftClickAbsolutePosition:
    case SH_ScrollBar_MiddleClickAbsolutePosition:
    case SH_Slider_StopMouseOverSlider:
        return 0;
    case SH_Slider_AbsoluteSetButtons:
        return Qt::NoButton;
    case SH_Slider_PageSetButtons:
        return Qt::LeftButton;
    // Scroll bars are always drawn in full, not faded in over the content.
    case SH_ScrollBar_Transient:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int TClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // A square thumb, as wide as the bar is high, whatever the range.
    if (metric == PM_ScrollBarSliderMin)
        if (const auto* bar = qobject_cast<const QScrollBar*>(widget))
            return bar->orientation() == Qt::Horizontal ? bar->height() : bar->width();
    return QProxyStyle::pixelMetric(metric, option, widget);
}
