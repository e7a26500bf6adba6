#pragma once
// The IR plot: the reading as a step line against the threshold below which Collision Avoid
// fires, on a scale that gives the readings near the threshold room.
#include <functional>
#include <vector>

#include "runner/draw/drawing.h"
#include "runner/timeline/history.h"

class TTimeScale;
struct TColumnRange;

// The IR reading's heights from irBottom up to irTop. Near the threshold each reading gets three
// pixels, so that one just below it stands clear of it; the readings further off share the rest
// of the height at one pace on either side. The levels where the pace changes are written on the
// axis, so that the picture says what it does.
class TIrAxis {
public:
    explicit TIrAxis(TIrScale scale);

    double Y(int value) const;
    int Threshold() const { return scale_.threshold; }
    // 0, the edges of the threshold's neighbourhood, the highest reading; no level twice.
    std::vector<int> Levels() const;

private:
    static constexpr int near = 10;
    static constexpr double pitch = 3;
    TIrScale scale_;
    int low_;
    int high_;
    double lowY_;
    double highY_;
};

// The plot, its grid and its scale, between irTop and irBottom.
void DrawIr(draw::TDrawing& drawing, const TSteps& ir, const TTimeScale& scale, const TIrAxis& axis);

// A value as a step line, each column drawn as one vertical stroke from its lowest to its highest
// value, so a value that changes every second for a day still makes one line of a few thousand
// points; from the first column to `right`, at the heights y gives.
draw::TPath StepLine(const std::vector<TColumnRange>& columns, const std::function<double(int)>& y, int right);
