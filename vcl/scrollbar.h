#pragma once
// TScrollBar: a horizontal bar over Min..Max. Every request for a position (arrows, trough,
// keys, drag, wheel, context menu, code) takes one road: clamp to Min then to Max; a value equal
// to Position does nothing; otherwise store it, move the thumb and raise OnChange.
#include "vcl/events.h"
#include "vcl/wincontrol.h"

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* AOwner);
    const char* ClassName() const override { return "TScrollBar"; }

    int Min() const { return min_; }
    void SetMin(int min) { SetParams(position_, min, max_); }
    int Max() const { return max_; }
    void SetMax(int max) { SetParams(position_, min_, max); }
    int Position() const { return position_; }
    void SetPosition(int position) { SetParams(position, min_, max_); }
    // Asks for a position that may lie outside the 32-bit range (Position plus a step).
    void RequestPosition(long long position);
    // Sets all three at once; Max below Min is refused.
    void SetParams(int position, int min, int max);
    // The step of an arrow, an arrow key or a wheel notch, and of a trough click or Page key.
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int smallChange);
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int largeChange);

    TNotifyEvent OnChange;

    const TPropertyTable& Properties() const override;

private:
    void MoveThumb();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
};
