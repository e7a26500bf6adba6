// On Windows the desktop is there for every program the user starts.
#include "runner/base/display.h"

std::string MissingDisplay()
{
    return {};
}
