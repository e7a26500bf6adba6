#include "vcl/qt/placement.h"

#include <algorithm>
#include <cmath>

namespace {

// A place or length the window asks for, as Qt gives it to the screen: the nearest device pixel.
int ToDevice(int logical, double scale)
{
    return qRound(logical * scale);
}

// The last logical place Qt puts at or before device pixel `device`, and the first at or after it.
int LastAtOrBefore(int device, double scale)
{
    int logical = static_cast<int>(std::floor(device / scale)) + 1;
    while (ToDevice(logical, scale) > device)
        --logical;
    return logical;
}

int FirstAtOrAfter(int device, double scale)
{
    int logical = static_cast<int>(std::ceil(device / scale)) - 1;
    while (ToDevice(logical, scale) < device)
        ++logical;
    return logical;
}

// The device pixels a figure that Qt measured on the screen, and reports as `logical`, may have
// been: every value that rounds to it, halves up.
struct DeviceRange {
    int least;
    int most;
};

DeviceRange FromDevice(int logical, double scale)
{
    return {static_cast<int>(std::ceil((logical - 0.5) * scale)),
            static_cast<int>(std::ceil((logical + 0.5) * scale)) - 1};
}

// One axis of the window and of the area, in logical pixels.
struct Axis {
    int corner;
    int inside;
    int frameBefore;
    int frameAfter;
    int start;
    int length;
};

int PlaceOnAxis(const Axis& axis, double scale)
{
    // Qt moves a framed window by its inside, to the corner plus the frame's logical width, and
    // rounds that to a device pixel; the frame's own device pixels lie round it. In device
    // pixels: the most the frame may take on each side, the latest the area may start (never
    // before the screen's edge) and the earliest it may end.
    const int before = FromDevice(axis.frameBefore, scale).most;
    const int after = FromDevice(axis.frameAfter, scale).most;
    const DeviceRange start = FromDevice(axis.start, scale);
    const int end = std::max(start.least, 0) + FromDevice(axis.length, scale).least;
    const int first = start.most + before;
    const int last = end - ToDevice(axis.inside, scale) - after;
    int inside = axis.corner + axis.frameBefore;
    if (ToDevice(inside, scale) > last)
        inside = LastAtOrBefore(last, scale);
    if (ToDevice(inside, scale) < first)
        inside = FirstAtOrAfter(first, scale);
    return inside - axis.frameBefore;
}

} // namespace

QPoint PlaceInside(const QPoint& corner, const QSize& inside, const QMargins& frame, const QRect& available,
                   double scale)
{
    return {
        PlaceOnAxis({corner.x(), inside.width(), frame.left(), frame.right(), available.x(), available.width()}, scale),
        PlaceOnAxis({corner.y(), inside.height(), frame.top(), frame.bottom(), available.y(), available.height()},
                    scale)};
}
