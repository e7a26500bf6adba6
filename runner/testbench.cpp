#include "runner/testbench.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <utility>

#include "controller/inputs.h"
#include "vcl/application.h"
#include "vcl/clock.h"
#include "window/indicators.h"

namespace {

// The behaviour's place in priority order: its box's place among the boxes a behaviour drives.
int BehaviourPlace(const TActionBox* box)
{
    int place = 0;
    for (const TActionBox& entry : ActionBoxes) {
        if (&entry == box)
            return place;
        place += entry.behaviour ? 1 : 0;
    }
    return -1;
}

} // namespace

TTestBench::TTestBench(bool shown, double speed) : shown_(shown), speed_(speed) {}

TTestBench::~TTestBench()
{
    delete Form1;
    Form1 = nullptr;
    Application->OnException = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each input the window's handlers take ends in a pass: the handler runs, then the pass is told.
template <class Event>
void TTestBench::Observe(Event& event)
{
    event = [handler = event, this](auto&&... arguments) {
        handler(std::forward<decltype(arguments)>(arguments)...);
        Passed(TPassCause::Input);
    };
}

void TTestBench::Open()
{
    // An error a handler raises would open a modal box that nobody answers: collect it instead.
    Application->OnException = [this](TObject*, const Exception& E) { errors_.push_back(E.Message()); };
    TimerTicks = 0;
    InstallClock(&clock_); // the window's timer is created on it, and keeps it
    try {
        Application->CreateForm(Form1);
    } catch (...) {
        InstallClock(nullptr);
        throw;
    }
    InstallClock(nullptr);
    Observe(Form1->IR_Scroller->OnChange);
    Observe(Form1->BumperScroller->OnChange);
    Observe(Form1->G_BattVolt_Data_UpDown->OnChanging);
    Passed(TPassCause::Start);
    if (shown_) {
        Form1->Show();
        QCoreApplication::processEvents();
    }
}

void TTestBench::Set(const TSetting& setting)
{
    switch (setting.key) {
    case TKey::Ir:
        Form1->IR_Scroller->SetPosition(setting.value);
        break;
    case TKey::Bumper:
        Form1->BumperScroller->SetPosition(setting.value);
        break;
    case TKey::Battery: {
        // The box shows the value, and the handler the up-down calls on a step takes it.
        TUpDown* upDown = Form1->G_BattVolt_Data_UpDown;
        if (upDown->Position() == setting.value)
            break;
        Form1->G_BattVolt_Data_Edit->SetText(IntToStr(setting.value));
        bool allowChange = true;
        CallEvent(upDown->OnChanging, upDown, allowChange);
        break;
    }
    default:
        break;
    }
    if (shown_)
        QCoreApplication::processEvents();
}

void TTestBench::Press()
{
    Form1->Button1->Click();
    if (shown_)
        QCoreApplication::processEvents();
}

std::string TTestBench::ButtonCaption() const
{
    return Form1->Button1->Caption();
}

std::optional<std::int64_t> TTestBench::NextTick() const
{
    return clock_.NextTick();
}

void TTestBench::AdvanceTo(std::int64_t ms)
{
    startedAt_ = clock_.Now();
    startedAtReal_ = std::chrono::steady_clock::now();
    for (std::optional<std::int64_t> tick = clock_.NextTick(); tick && *tick <= ms && !Closed();
         tick = clock_.NextTick()) {
        Pace(*tick);
        for (int ticks = clock_.AdvanceTo(*tick); ticks > 0; --ticks)
            Passed(TPassCause::Tick);
    }
    Pace(ms);
    clock_.AdvanceTo(std::max(ms, clock_.Now()));
}

void TTestBench::Pace(std::int64_t ms)
{
    if (!shown_)
        return;
    using namespace std::chrono;
    const auto due = startedAtReal_ +
        duration_cast<steady_clock::duration>(
                         duration<double, std::milli>(static_cast<double>(ms - startedAt_) / speed_));
    while (!Closed()) {
        const auto left = duration_cast<milliseconds>(due - steady_clock::now()).count();
        if (left <= 0)
            break;
        QEventLoop wait;
        QTimer::singleShot(static_cast<int>(std::min<long long>(left, 50)), &wait, &QEventLoop::quit);
        wait.exec();
    }
}

TBenchState TTestBench::State() const
{
    TBenchState state;
    state.ms = clock_.Now();
    state.ir = G_IR_Data;
    state.bumper = G_Bumper_Data;
    state.battery = G_BattVolt_Data;
    state.time = G_Time_Data;
    state.behaviour = BehaviourPlace(BehaviourInCharge(*Form1));
    const TMotorLamp* lamp = LitLamp(*Form1);
    state.motor = lamp ? static_cast<int>(lamp - std::begin(MotorLamps)) : -1;
    for (size_t i = 0; i < std::size(ActionBoxes); ++i)
        if ((Form1->*ActionBoxes[i].box)->Checked())
            state.checked |= 1 << i;
    return state;
}

int TTestBench::Value(TKey key) const
{
    const TBenchState state = State();
    switch (key) {
    case TKey::Ir:
        return state.ir;
    case TKey::Bumper:
        return state.bumper;
    case TKey::Battery:
        return state.battery;
    case TKey::Time:
        return state.time;
    case TKey::Behaviour:
        return state.behaviour;
    case TKey::Motor:
        return state.motor;
    case TKey::Checked:
        return state.checked;
    case TKey::Button:
        for (int value : {0, 1})
            if (SameText(ButtonCaption(), ValueText(TKey::Button, value)))
                return value;
        return -1;
    }
    return 0;
}

bool TTestBench::Closed() const
{
    return shown_ && Form1 && !Form1->Handle()->isVisible();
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
