#pragma once
// What a stroke covers, as polygons for the rasteriser to fill.
#include <vector>

#include "runner/draw/drawing.h"

namespace draw {

// The outline of the stroke along the contour: a quadrilateral per segment (its caps on the
// ends of an open line, or of each dash) and a wedge at each corner (mitred, or bevelled where
// a miter would reach further than 4 half widths). The pieces overlap where the line turns
// inward; filled together under the nonzero rule they cover the stroke once.
std::vector<std::vector<TPoint>> StrokeOutline(const TPath::TContour& contour, const TStroke& stroke);

} // namespace draw
