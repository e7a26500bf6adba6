#pragma once
// The timeline's picture: one drawing, written as SVG and rasterised to PNG.
#include <string>

#include "runner/draw/drawing.h"
#include "runner/timeline/history.h"

// The picture's size in its own units: the SVG's pixels; the PNG has twice as many each way.
constexpr int TimelineWidth = 1200;
constexpr int TimelineHeight = 468;
// The face every text is written in; its widths decide what fits where.
constexpr const char* TimelineFontFamily = "Liberation Sans";

// Draws the run from 0 to its latest moment (at least a second) under the title. A long run
// costs at most a few shapes per column of the picture, however many steps it has.
draw::TDrawing DrawTimeline(const TTimelineRecord& record, const std::string& title);
