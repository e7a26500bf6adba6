#include "vcl/timer.h"

#include <limits>

#include "vcl/backend.h"
#include "vcl/properties.h"

TTimerEvent& TTimerEvent::operator=(TNotifyEvent handler)
{
    handler_ = std::move(handler);
    // The handler is stored first because UpdateTimer tests it: binding an empty one stops the
    // timer.
    timer_.UpdateTimer();
    return *this;
}

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner),
      clock_(InstalledClock() ? *InstalledClock() : Backend().Clock())
{
}

TTimer::~TTimer()
{
    // The callback held by the clock captures this object, so it must not outlive it; the clock in
    // turn must outlive the timer.
    if (timerId_ != 0)
        clock_.StopTimer(timerId_);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    if (timerId_ != 0) {
        clock_.StopTimer(timerId_);
        // Zero means no timer is running; clearing it here keeps the early return below from
        // leaving a stale number.
        timerId_ = 0;
    }
    if (!enabled_ || interval_ == 0 || !OnTimer)
        return;
    timerId_ = clock_.StartTimer(interval_, [this] { Tick(); });
    if (timerId_ == 0) {
        enabled_ = false; // no timer runs, so the next Enabled = true tries again
        throw Exception("Not enough timers available");
    }
}

void TTimer::Tick()
{
    CallEvent(OnTimer, this);
}

const TPropertyTable& TTimer::Properties() const
{
    using P = TPropertiesOf<TTimer>;
    // Left and Top are where the designer placed the timer's icon: no effect at run time.
    auto designerPlace = [](TTimer&, int) {};
    // clang-format off
    static const TPropertyTable table(TComponent::Properties(), {
        P::Boolean("Enabled", &TTimer::SetEnabled),
        P::Integer("Interval", [](TTimer& timer, int interval) { timer.SetInterval(static_cast<std::uint32_t>(interval)); },
                   0, std::numeric_limits<int>::max()),
        P::Event("OnTimer", &TTimer::OnTimer),
        P::Integer("Left", designerPlace),
        P::Integer("Top", designerPlace),
    });
    // clang-format on
    return table;
}
