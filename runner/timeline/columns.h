#pragma once
// A run fitted to the picture's pixel columns: whatever falls in one column is drawn as one, so
// a long run costs at most a few shapes per column, however many steps it has.
#include <cstdint>
#include <vector>

#include "runner/timeline/history.h"

// Places to x. Time runs at an even pace from 0 at left to the span at right, except where a
// moment opened for its passes: there the axis stops for the moment's slots, all of one width,
// and time goes on after them. The slots' room comes out of time's, and never takes most of it.
class TTimeScale {
public:
    TTimeScale(std::int64_t span, int left, int right, const std::vector<TOpenMoment>& opened);

    std::int64_t Span() const { return span_; }
    int Right() const { return right_; }
    // The room time itself gets, without the slots.
    int TimeWidth() const { return timeWidth_; }
    int SlotWidth() const { return slotWidth_; }
    const std::vector<TOpenMoment>& Opened() const { return opened_; }

    // Where the moment begins; an opened one's slots follow from there.
    double X(std::int64_t ms) const;
    double X(TPlace at) const;
    // Where a mark at that place stands: the middle of its slot, or the moment itself.
    double Middle(TPlace at) const;
    // The column a place falls in.
    int Column(TPlace at) const;

private:
    // The opened moment at ms; null if ms is none.
    const TOpenMoment* OpenedAt(std::int64_t ms) const;

    std::int64_t span_;
    int left_;
    int right_;
    const std::vector<TOpenMoment>& opened_;
    std::vector<int> slotsBefore_; // for each opened moment, the slots of those before it
    int slotWidth_ = 0;
    int timeWidth_ = 0;
};

// A value standing over whole columns, from x0 up to x1.
struct TStretch {
    int x0;
    int x1;
    int value;
};

// The steps as stretches at least a column wide: a value that stands for less than a column gives
// way to the next one there, so there is at most one stretch per column. The last one reaches the
// right end. A count's even runs cost a few steps per column, however many steps they hold.
std::vector<TStretch> Stretches(const TSteps& steps, const TTimeScale& scale);
std::vector<TStretch> Stretches(const TCountSteps& steps, const TTimeScale& scale);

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
std::vector<TColumnRange> ColumnRanges(const TCountSteps& steps, const TTimeScale& scale);
