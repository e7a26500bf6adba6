#include "vcl/scrollbar.h"

#include <algorithm>

#include "vcl/backend.h"
#include "vcl/properties.h"

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
    MoveThumb(); // the classic 0..100, never a platform's own default range
    SetTabStop(true);
}

void TScrollBar::Scroll(TScrollCode code, int thumb)
{
    const long long position = position_;
    switch (code) {
    case TScrollCode::scLineUp:
        return RequestPosition(position - smallChange_);
    case TScrollCode::scLineDown:
        return RequestPosition(position + smallChange_);
    case TScrollCode::scPageUp:
        return RequestPosition(position - largeChange_);
    case TScrollCode::scPageDown:
        return RequestPosition(position + largeChange_);
    case TScrollCode::scTop:
        return RequestPosition(min_);
    case TScrollCode::scBottom:
        return RequestPosition(max_);
    case TScrollCode::scTrack:
    case TScrollCode::scPosition:
        return RequestPosition(thumb);
    }
}

void TScrollBar::RequestPosition(long long position)
{
    SetPosition(static_cast<int>(std::clamp<long long>(position, min_, max_)));
}

void TScrollBar::Wheel(int delta)
{
    // Summed in a wider type: a device may report any int, and the part of a notch left over
    // from before must not push it past the int's end.
    const long long turn = wheelTurn_ + static_cast<long long>(delta);
    const long long notches = turn / 120;
    wheelTurn_ = static_cast<int>(turn % 120);
    if (notches != 0)
        RequestPosition(position_ - notches * smallChange_);
}

void TScrollBar::SetParams(int position, int min, int max)
{
    if (max < min)
        throw Exception("Scroll bar property out of range");
    position = std::clamp(position, min, max);
    const bool rangeChanged = min != min_ || max != max_;
    const bool positionChanged = position != position_;
    if (!rangeChanged && !positionChanged)
        return;
    min_ = min;
    max_ = max;
    position_ = position;
    MoveThumb();
    if (positionChanged)
        CallEvent(OnChange, this);
}

void TScrollBar::SetSmallChange(int smallChange)
{
    if (smallChange < 1)
        throw Exception("Scroll bar step must be at least 1");
    smallChange_ = smallChange;
}

void TScrollBar::SetLargeChange(int largeChange)
{
    if (largeChange < 1)
        throw Exception("Scroll bar step must be at least 1");
    largeChange_ = largeChange;
}

void TScrollBar::MoveThumb()
{
    Peer().SetRange(min_, max_, position_);
}

const TPropertyTable& TScrollBar::Properties() const
{
    using P = TPropertiesOf<TScrollBar>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        P::Integer("Min", &TScrollBar::SetMin),
        P::Integer("Max", &TScrollBar::SetMax),
        P::Integer("Position", &TScrollBar::SetPosition),
        P::Integer("SmallChange", &TScrollBar::SetSmallChange, 1, 32767),
        P::Integer("LargeChange", &TScrollBar::SetLargeChange, 1, 32767),
        P::Event("OnChange", &TScrollBar::OnChange),
    });
    // clang-format on
    return table;
}
