#include "vcl/win32/placement.h"

#include <algorithm>

namespace {

// The start of a span of this length moved by the least into [low, high); its start at low
// when it is longer.
LONG Fit(LONG start, LONG length, LONG low, LONG high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

RECT FitInside(const RECT& window, const RECT& area)
{
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    const LONG left = Fit(window.left, width, area.left, area.right);
    const LONG top = Fit(window.top, height, area.top, area.bottom);
    return {left, top, left + width, top + height};
}
