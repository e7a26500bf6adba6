#pragma once
// A drawing written as an SVG document.
#include <string>
#include <string_view>

#include "runner/draw/drawing.h"

namespace draw {

// The drawing as SVG text, well-formed whatever it holds: every text and title is escaped as it
// is written, and numbers have our own form. The title, if any, is the document's <title>.
// Text is placed where the PNG places it, in the family given with the fallbacks that share
// Liberation Sans's widths, and without kerning, as the PNG draws it.
std::string SvgText(const TDrawing& drawing, std::string_view title = {});

} // namespace draw
