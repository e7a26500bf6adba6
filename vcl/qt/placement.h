#pragma once
// Where a top-level window opens on a screen.
#include <QPoint>
#include <QRect>

// The top-left corner for a window whose frame would stand at `frame`: that very place when the
// frame lies inside the screen's available area; otherwise moved along each axis by the least
// that brings it inside, and where the area is too small for it, with its top-left corner (the
// title bar) inside.
QPoint PlaceInside(const QRect& frame, const QRect& available);
