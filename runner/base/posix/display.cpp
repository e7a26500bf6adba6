// On POSIX systems a window needs an X11 or Wayland display named in the environment.
#include "runner/base/display.h"

#include <cstdlib>

std::string MissingDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            return {};
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}
