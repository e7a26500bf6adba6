#pragma once
// What the test bench's window and its controller show at this moment, read as an operator reads
// them: the four inputs, the behaviour in charge, the lit lamp, the boxes, the button and whether
// the tick runs. Scenario runs and recorded sessions read the window this one way.
#include <cstdint>

#include "runner/benchstate.h"

// The window `Form1` now, stamped with the time `ms`.
TBenchState WindowState(std::int64_t ms);
