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
