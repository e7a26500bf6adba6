#pragma once
// The Ticks row under the timer's: the time input (the ticks the window counted) as a step line,
// its values written along the row's foot, and a mark at each tick delivered, so that a rule
// about time can be read off the picture.
#include "runner/draw/drawing.h"
#include "runner/timeline/history.h"

class TTimeScale;

void DrawTicks(draw::TDrawing& drawing, const TTimelineRecord& record, const TTimeScale& scale);
