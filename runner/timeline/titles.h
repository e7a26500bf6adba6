#pragma once
// The words the timeline writes for values, and each pass told in full: the title a browser shows
// where the pointer rests, over every stretch of the rows and every slot of an opened moment, so
// that a name a narrow stretch or slot cut short is whole there.
#include <string>
#include <vector>

#include "runner/draw/drawing.h"
#include "runner/timeline/history.h"

class TTimeScale;

std::string OnOffText(int on);
std::string RunningText(int running);
// The name at that place in the list; "none" for -1.
std::string NameText(const std::vector<std::string>& names, int value);

// "line 7: ir=89 bumper=off battery=96 time=3; Collision Avoid, Left", as the window stood at the
// place after what caused it; "; timer stopped" after it while the timer stood still.
std::string PassTitle(const TTimelineRecord& record, TPlace at, const TTimelineCause& cause, int merged = 0);

// Clear areas from the top of the IR plot to under the time axis's labels, one from each place
// where what the window shows changed (one per column at most) and one per slot, to the next,
// each carrying the title of the pass that made what is seen there.
void DrawTitles(draw::TDrawing& drawing, const TTimelineRecord& record, const TTimeScale& scale);
