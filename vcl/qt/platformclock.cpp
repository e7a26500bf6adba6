#include "vcl/qt/platformclock.h"

#include <QObject>
#include <QTimerEvent>
#include <limits>
#include <unordered_map>

namespace {

class QtClock final : public QObject, public TClock {
public:
    int StartTimer(std::uint32_t interval, std::function<void()> tick) override
    {
        // Qt's timers take at most 2^31 - 1 ms; startTimer answers 0 when it has none to give.
        if (interval > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
            return 0;
        // Precise: Qt's default coarse timer may be up to 5 % late.
        const int id = startTimer(static_cast<int>(interval), Qt::PreciseTimer);
        if (id != 0)
            ticks_[id] = std::move(tick);
        return id;
    }

    void StopTimer(int id) override
    {
        killTimer(id);
        ticks_.erase(id);
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        const auto found = ticks_.find(event->timerId());
        if (found != ticks_.end())
            found->second();
    }

private:
    std::unordered_map<int, std::function<void()>> ticks_;
};

} // namespace

TClock& PlatformClock()
{
    static QtClock clock;
    return clock;
}
