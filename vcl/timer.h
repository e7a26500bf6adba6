#pragma once
// TTimer: raises OnTimer every Interval milliseconds while Enabled and a handler is bound.
// Enabling it, or binding OnTimer while it is enabled, starts a new full interval. It runs on the
// clock installed when it was created (vcl/clock.h): by default the backend's (the platform's), whose ticks come
// through the event loop, periods that lapse while the program is busy not made up.
#include <cstdint>

#include "vcl/clock.h"
#include "vcl/component.h"
#include "vcl/events.h"

class TTimer;

// OnTimer: a handler that re-arms its timer when it is bound.
class TTimerEvent {
public:
    using Handler = TNotifyEvent;
    explicit TTimerEvent(TTimer& timer) : timer_(timer) {}
    TTimerEvent& operator=(TNotifyEvent handler);
    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(TObject* sender) const { handler_(sender); }

private:
    TTimer& timer_;
    TNotifyEvent handler_;
};

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    const char* ClassName() const override { return "TTimer"; }

    bool Enabled() const { return enabled_; }
    // Throws "Not enough timers available" when the platform gives no timer; Enabled is then false.
    void SetEnabled(bool enabled);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t interval);

    TTimerEvent OnTimer{*this};

    const TPropertyTable& Properties() const override;

private:
    friend class TTimerEvent;
    void UpdateTimer();
    void Tick();

    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
    TClock& clock_; // the clock installed when the timer was created, else the backend's
    int timerId_ = 0;
};
