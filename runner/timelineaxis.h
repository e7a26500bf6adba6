#pragma once
// The time axis under the rows: seconds at an even pace, and where a moment opened for its
// passes, its time and one slot per pass, each labelled with its pass's line in the scenario.
class QPainter;
class TTimeScale;

// Faint lines up the plot at the axis's ticks and between the slots, the slots shaded.
void PaintTimeGrid(QPainter& painter, const TTimeScale& scale, int top, int bottom);
// The axis along the top, its labels below it: the times, then the slots' lines.
void PaintTimeAxis(QPainter& painter, const TTimeScale& scale, int top);
