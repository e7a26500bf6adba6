#pragma once
// The time axis under the rows: time at an even pace, and where a moment opened for its passes,
// its time and one slot per pass, each labelled with its pass's line in the scenario.
#include <cstdint>
#include <string>

#include "runner/draw/drawing.h"

class TTimeScale;

// A time as the axis labels it: in seconds while the run lasts at most two minutes ("2.5 s"),
// in the largest units that say it after that ("1 h 30 min", "1 d", "1 h 3.5 s").
std::string TimeLabel(std::int64_t ms, std::int64_t span);

// Faint lines up the plot at the axis's ticks and between the slots, the slots shaded.
void DrawTimeGrid(draw::TDrawing& drawing, const TTimeScale& scale, int top, int bottom);
// The axis along the top, its labels below it: the times, then the slots' lines.
void DrawTimeAxis(draw::TDrawing& drawing, const TTimeScale& scale, int top);
