#include "vcl/qt/placement.h"

namespace {

int PlaceOnAxis(int position, int size, int start, int length)
{
    if (position + size > start + length)
        position = start + length - size;
    if (position < start)
        position = start;
    return position;
}

} // namespace

QPoint PlaceInside(const QRect& frame, const QRect& available)
{
    return {PlaceOnAxis(frame.x(), frame.width(), available.x(), available.width()),
            PlaceOnAxis(frame.y(), frame.height(), available.y(), available.height())};
}
