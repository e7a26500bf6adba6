#include "vcl/qt/convert.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

QColor ToQColor(TColor color, const QPalette& palette)
{
    switch (color) {
    case clWindowText:
        return palette.color(QPalette::WindowText);
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clBtnShadow:
        return palette.color(QPalette::Dark);
    case clBtnHighlight:
        return palette.color(QPalette::Light);
    default:
        break;
    }
    const auto rgb = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font)
{
    QFont result(font.Name() == "MS Sans Serif" ? QStringLiteral("Liberation Sans") : ToQString(font.Name()));
    // Negative heights are character heights; a positive one includes the internal leading,
    // which Liberation Sans puts at about a fifth of the cell.
    const int height = font.Height() < 0 ? -font.Height() : font.Height() * 4 / 5;
    result.setPixelSize(height > 0 ? height : 1);
    result.setBold(font.Style() & fsBold);
    result.setItalic(font.Style() & fsItalic);
    result.setUnderline(font.Style() & fsUnderline);
    result.setStrikeOut(font.Style() & fsStrikeOut);
    return result;
}

void ApplyFont(QWidget& widget, const TFont& font)
{
    // Setting a font re-polishes the widget and its children; skip it when nothing changes.
    const QFont wanted = ToQFont(font);
    if (!(widget.font() == wanted) || !widget.testAttribute(Qt::WA_SetFont))
        widget.setFont(wanted);
    // The platform's own text colours stay unless the font asks for another.
    if (font.Color() == clWindowText)
        return;
    // Only the text roles are the font's own; the rest follows the parent's palette.
    const QColor color = ToQColor(font.Color(), widget.palette());
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, color);
    widget.setPalette(palette);
}

int UseScreenPixels(QPainter& painter, const QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    return std::max(1, static_cast<int>(std::lround(ratio)));
}
