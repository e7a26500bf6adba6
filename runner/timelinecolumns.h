#pragma once
// A run fitted to the picture's pixel columns: whatever falls in one column is drawn as one, so
// a long run costs at most a few shapes per column, however many steps it has.
#include <cstdint>
#include <vector>

#include "runner/timelinerecord.h"

// Virtual milliseconds to x: 0 at left, the span at right.
class TTimeScale {
public:
    TTimeScale(std::int64_t span, int left, int right) : span_(span), left_(left), right_(right) {}

    std::int64_t Span() const { return span_; }
    int Right() const { return right_; }
    double X(std::int64_t ms) const;
    // The column a moment falls in.
    int Column(std::int64_t ms) const;

private:
    std::int64_t span_;
    int left_;
    int right_;
};

// A value standing over whole columns, from x0 up to x1.
struct TStretch {
    int x0;
    int x1;
    int value;
};

// The steps as stretches at least a column wide: a value that stands for less than a column gives
// way to the next one there, so there is at most one stretch per column. The last one reaches the
// right end.
std::vector<TStretch> Stretches(const TSteps& steps, const TTimeScale& scale);

// What a value did within one column: where it came from, its lowest and highest, and where it
// stood when the column ended.
struct TColumnRange {
    int x;
    int low;
    int high;
    int last;
};

// The columns in which the value changed, in order.
std::vector<TColumnRange> ColumnRanges(const TSteps& steps, const TTimeScale& scale);
