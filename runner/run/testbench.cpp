#include "runner/run/testbench.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "runner/run/inputcontrols.h"
#include "runner/run/windowstate.h"
#include "vcl/application.h"
#include "window/indicators.h"

TTestBench::TTestBench(bool shown, double speed) : shown_(shown), speed_(speed) {}

TTestBench::~TTestBench()
{
    delete Form1;
    Form1 = nullptr;
    Application->OnException = nullptr;
    Application->ProcessMessages(); // what the window left to go once no event was in hand
}

// Each input the window's handlers take ends in a pass: the handler runs, then the pass is told.
template <class Event>
void TTestBench::Observe(Event& event)
{
    event = [handler = event, this](auto&&... arguments) {
        handler(std::forward<decltype(arguments)>(arguments)...);
        Passed(TPassCause::Set);
    };
}

void TTestBench::Open()
{
    // An error a handler raises would open a modal box that nobody answers: collect it instead.
    Application->OnException = [this](TObject*, const Exception& E) { errors_.push_back(E.Message()); };
    // Each scenario runs as if the program had just started, so the tick count starts again.
    OpenWindowOn(clock_);
    Form1->WhenClosed = [this] { closed_ = true; };
    title_ = Form1->Caption();
    Observe(Form1->IR_Scroller->OnChange);
    Observe(Form1->BumperScroller->OnChange);
    Observe(Form1->G_BattVolt_Data_UpDown->OnChanging);
    Passed(TPassCause::Start);
    if (shown_) {
        Form1->Show();
        Application->ProcessMessages();
    }
}

void TTestBench::Set(const TSetting& setting)
{
    if (TScrollBar* bar = InputBar(setting.key))
        bar->SetPosition(setting.value);
    else if (setting.key == TKey::Battery)
        SetBattery(setting.value);
    else
        throw Exception(std::string("the bench cannot set ") + KeyName(setting.key));
    Refresh();
}

void TTestBench::SetBattery(int value)
{
    // The box shows the value, and the handler the up-down calls on a step takes it.
    TUpDown* upDown = Form1->G_BattVolt_Data_UpDown;
    if (upDown->Position() == value)
        return;
    Form1->G_BattVolt_Data_Edit->SetText(IntToStr(value));
    bool allowChange = true;
    CallEvent(upDown->OnChanging, upDown, allowChange);
}

void TTestBench::Press()
{
    Form1->Button1->Click();
    Refresh();
}

std::string TTestBench::ButtonCaption() const
{
    return Form1->Button1->Caption();
}

void TTestBench::StepBattery(int direction)
{
    Form1->G_BattVolt_Data_UpDown->Step(direction);
    Refresh();
}

void TTestBench::Type(const std::string& text)
{
    Form1->G_BattVolt_Data_Edit->SetText(text);
    Refresh();
}

void TTestBench::Refresh()
{
    if (shown_)
        Application->ProcessMessages();
}

std::optional<std::int64_t> TTestBench::NextTick() const
{
    return clock_.NextTick();
}

THalt TTestBench::AdvanceTo(std::int64_t ms)
{
    startedAt_ = clock_.Now();
    startedAtReal_ = std::chrono::steady_clock::now();
    for (std::optional<std::int64_t> tick = clock_.NextTick(); tick && *tick <= ms; tick = clock_.NextTick()) {
        if (ShouldHalt && ShouldHalt())
            return THalt::Asked;
        if (!Pace(*tick)) {
            clock_.AdvanceTo(PacedNow(*tick - 1)); // where the window was closed, short of the tick
            return THalt::Closed;
        }
        if (TimerTicks == std::numeric_limits<std::int32_t>::max())
            return THalt::TickLimit; // one more tick would carry the count past its limit
        for (int ticks = clock_.AdvanceTo(*tick); ticks > 0; --ticks)
            Passed(TPassCause::Tick);
    }
    if (ShouldHalt && ShouldHalt())
        return THalt::Asked;
    if (!Pace(ms)) {
        clock_.AdvanceTo(PacedNow(ms)); // no tick is due before it: those were all delivered
        return THalt::Closed;
    }
    clock_.AdvanceTo(std::max(ms, clock_.Now()));
    return THalt::None;
}

std::int64_t TTestBench::PacedNow(std::int64_t ms) const
{
    using namespace std::chrono;
    const double elapsed = duration<double, std::milli>(steady_clock::now() - startedAtReal_).count() * speed_;
    return std::clamp<std::int64_t>(startedAt_ + static_cast<std::int64_t>(elapsed), clock_.Now(), ms);
}

bool TTestBench::Pace(std::int64_t ms)
{
    if (!shown_)
        return true;
    using namespace std::chrono;
    // speed_ is at least 0.01, so a wait is at most a hundred times its virtual length.
    const auto due = startedAtReal_ +
        duration_cast<steady_clock::duration>(
                         duration<double, std::milli>(static_cast<double>(ms - startedAt_) / speed_));
    while (!closed_) {
        const auto left = duration_cast<milliseconds>(due - steady_clock::now()).count();
        if (left <= 0)
            break;
        Application->HandleMessagesFor(static_cast<int>(std::min<long long>(left, 50)));
    }
    return !closed_;
}

void TTestBench::SetTitle(const std::string& what)
{
    if (shown_ && !closed_)
        Form1->SetCaption(title_ + " \xE2\x80\x94 " + what);
}

void TTestBench::WaitUntilClosed()
{
    while (shown_ && !closed_)
        Application->HandleMessagesFor(50);
}

TBenchState TTestBench::State() const
{
    return WindowState(clock_.Now());
}

std::vector<std::string> TTestBench::TakeErrors()
{
    return std::exchange(errors_, {});
}

void TTestBench::Passed(TPassCause cause)
{
    if (OnPass)
        OnPass(cause);
}
