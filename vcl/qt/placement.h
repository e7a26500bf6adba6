#pragma once
// Where a top-level window opens on a screen.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window whose frame's corner is designed at `corner`, with an inside
// of `inside` and `frame` round it: that very place when the whole frame lies inside the screen's
// available area; otherwise moved along each axis by the least that brings it inside, and where
// the area is too small for it, with its top-left corner (the title bar) inside.
//
// Everything is in Qt's logical pixels, measured from the screen's top-left corner; `scale` is
// the screen's device pixels per logical pixel. At a fractional scale a logical pixel is no
// whole number of device pixels, and Qt rounds: the window's place and size to the nearest
// device pixel, the frame and the available area (which it measures in device pixels) to the
// nearest logical one. The corner returned keeps the whole frame inside in device pixels, for
// every device size those rounded figures may stand for.
QPoint PlaceInside(const QPoint& corner, const QSize& inside, const QMargins& frame, const QRect& available,
                   double scale = 1.0);
