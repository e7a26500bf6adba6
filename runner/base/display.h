#pragma once
// Whether a window can be shown at all, asked before the window system is started.
#include <string>

// Why no window can be shown here, to follow "--show needs a display, and "; empty when one can.
std::string MissingDisplay();
