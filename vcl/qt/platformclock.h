#pragma once
// The platform's clock: Qt's precise timers, whose ticks come through the event loop. Periods
// that lapse while the program is busy are not made up one by one.
#include "vcl/clock.h"

TClock& PlatformClock();
