#pragma once
// Conversions between the layer's types and Qt's. Only the layer's .cpp files include this.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "vcl/graphics.h"

inline QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

// Plain colours are 0x00BBGGRR; system colours come from the palette in force.
QColor ToQColor(TColor color, const QPalette& palette);

// The face, pixel height and style of a font; "MS Sans Serif" becomes Liberation Sans,
// which has the same widths.
QFont ToQFont(const TFont& font);

// Applies the font and its colour to a widget.
class QWidget;
void ApplyFont(QWidget& widget, const TFont& font);

// Makes the painter's unit one pixel of the screen, and answers how many of them one pixel of
// the design takes (1 at 96 dpi, 2 on a desktop scaled to 2x): one-pixel lines scale with the
// rest of the window, as a line drawn in the design's pixels would come out thinner.
class QPainter;
int UseScreenPixels(QPainter& painter, const QWidget& widget);
