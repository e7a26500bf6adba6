#pragma once
// TScrollBar: a horizontal bar over Min..Max. Every request for a position (arrows, trough,
// keys, drag, wheel, context menu, code) takes one road: clamp to Min then to Max; a value equal
// to Position does nothing; otherwise store it, move the thumb and raise OnChange.
#include "vcl/events.h"
#include "vcl/wincontrol.h"

// What the operator asked of a bar: toward Min (up) or Max (down) by a line (SmallChange: an
// arrow, an arrow key) or a page (LargeChange: the trough, Page Up or Down), to an end (Home,
// End), or to where the thumb is dragged (scTrack while dragging, scPosition at the release).
enum class TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom };

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* AOwner);
    const char* ClassName() const override { return "TScrollBar"; }

    TScrollBarPeer& Peer() const { return PeerAs<TScrollBarPeer>(); }

    int Min() const { return min_; }
    void SetMin(int min) { SetParams(position_, min, max_); }
    int Max() const { return max_; }
    void SetMax(int max) { SetParams(position_, min_, max); }
    int Position() const { return position_; }
    void SetPosition(int position) { SetParams(position, min_, max_); }
    // Sets all three at once; Max below Min is refused.
    void SetParams(int position, int min, int max);
    // The step of an arrow, an arrow key or a wheel notch, and of a trough click or Page key.
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int smallChange);
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int largeChange);

    // From the peer: what the operator asked for; `thumb` is where the thumb was dragged to.
    void Scroll(TScrollCode code, int thumb = 0);
    // From the peer: asks for a position that may lie outside the 32-bit range.
    void RequestPosition(long long position);
    // From the peer: the wheel turned by `delta` 120ths of a notch (rolling away from the
    // operator is positive); one SmallChange a whole notch toward Min, the rest kept for the next.
    void Wheel(int delta);

    TNotifyEvent OnChange;

    const TPropertyTable& Properties() const override;

private:
    void MoveThumb();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
    int wheelTurn_ = 0; // the part of a notch left over
};
