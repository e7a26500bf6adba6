#pragma once
// Where a window opens: at its designed place when the whole of it fits the screen's work area,
// otherwise moved by the least that brings it in. A window larger than the area keeps its
// top-left corner inside, so its title bar stays reachable.
#include "vcl/win32/system.h"

RECT FitInside(const RECT& window, const RECT& area);
