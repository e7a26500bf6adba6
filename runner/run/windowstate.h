#pragma once
// The test bench's window as the runner opens and reads it, one way for scenario runs and recorded
// sessions alike: created as the program creates it at start, and read as an operator reads it
// (the four inputs, the behaviour in charge, the lit lamp, the boxes, the button and whether the
// tick runs).
#include <cstdint>

#include "runner/scenario/benchstate.h"

class TClock;

// Creates `Form1` as the program does at start, its timer on `clock` and the tick count at 0, so
// each run begins as if the program had just started. Throws what creating the form throws.
void OpenWindowOn(TClock& clock);

// The window `Form1` now, stamped with the time `ms`: the controller's inputs as the key table
// names them, and what the window shows of its decisions.
TBenchState WindowState(std::int64_t ms);
