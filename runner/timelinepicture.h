#pragma once
// The timeline's picture: one drawing, painted once into the SVG and once into the PNG.
#include <string>

#include "runner/timelinerecord.h"

class QPainter;

// The picture's size in its own units: the SVG's pixels; the PNG has twice as many each way.
constexpr int TimelineWidth = 1200;
constexpr int TimelineHeight = 434;
// The face every text is written in; its widths decide what fits where.
constexpr const char* TimelineFontFamily = "Liberation Sans";

// Paints the run from 0 to its latest moment (at least a second) under the title. A long run
// costs at most a few shapes per column of the picture, however many steps it has.
void PaintTimeline(QPainter& painter, const TTimelineRecord& record, const std::string& title);
