#include "runner/record/livesession.h"

#include <utility>

#include "runner/run/inputcontrols.h"
#include "runner/run/windowstate.h"
#include "vcl/application.h"
#include "window/indicators.h"

namespace {

// Calls the window's own handler, where one is bound.
template <class Handler, class... Args>
void CallThrough(const Handler& handler, Args&&... arguments)
{
    if (handler)
        handler(std::forward<Args>(arguments)...);
}

} // namespace

// The window's timer runs on the clock given through this one, which hears when the timer is
// armed and delivers each tick through the session.
class TLiveSession::TTickClock final : public TClock {
public:
    TTickClock(TClock& clock, TLiveSession& session) : clock_(clock), session_(session) {}

    int StartTimer(std::uint32_t interval, std::function<void()> tick) override
    {
        session_.armedAt_ = session_.Now();
        return clock_.StartTimer(interval, [this, tick = std::move(tick)] { session_.Ticked(tick); });
    }
    void StopTimer(int id) override { clock_.StopTimer(id); }

private:
    TClock& clock_;
    TLiveSession& session_;
};

TLiveSession::TLiveSession(TScenarioWriter& writer, TRunObserver& observer, TClock& clock,
                           std::function<std::int64_t()> now)
    : writer_(writer),
      observer_(observer),
      clock_(std::make_unique<TTickClock>(clock, *this)),
      now_(std::move(now))
{
}

TLiveSession::~TLiveSession()
{
    listening_ = false;
    delete Form1; // before the clock its timer runs on
    Form1 = nullptr;
    Application->ProcessMessages(); // what the window left to go once no event was in hand
}

std::int64_t TLiveSession::Now() const
{
    return now_() - origin_;
}

void TLiveSession::Open(const std::string& when)
{
    origin_ = now_();
    OpenWindowOn(*clock_);
    const std::int64_t opened = armedAt_ >= 0 ? armedAt_ : Now();
    const TBenchState state = WindowState(opened);
    Passed(TPassCause::Start, 0, state);
    writer_.Open(opened, Form1->Timer1->Interval(), state, Form1->G_BattVolt_Data_Edit->Text(), when);
    Watch();
    listening_ = true;
}

void TLiveSession::End()
{
    if (!listening_)
        return;
    listening_ = false;
    const std::int64_t ms = Now();
    writer_.End(ms);
    TRunResult result;
    result.passes = passes_;
    result.ms = ms;
    observer_.End(result);
}

template <class Call>
void TLiveSession::Handle(std::int64_t ms, const std::string& action, Call call)
{
    ++handling_;
    try {
        call();
    } catch (...) {
        --handling_;
        if (listening_)
            writer_.Failed(ms, action, CaughtException().Message());
        throw;
    }
    --handling_;
}

void TLiveSession::Watch()
{
    for (const TKeyRow& row : Keys()) {
        TScrollBar* bar = InputBar(row.key);
        if (!bar)
            continue;
        bar->OnChange = [this, bar, key = row.key, handler = bar->OnChange](TObject* sender) {
            TStep step;
            step.kind = TStepKind::Set;
            step.settings = {{key, bar->Position()}};
            const std::int64_t ms = Now();
            Handle(ms, StepText(step), [&] { CallThrough(handler, sender); });
            Acted(ms, step);
        };
    }

    // The handler reads the box as the up-down announces a step; which way it went is known
    // once the step is applied.
    TUpDown* upDown = Form1->G_BattVolt_Data_UpDown;
    upDown->OnChanging = [this, handler = upDown->OnChanging](TObject* sender, bool& allowChange) {
        step_ = {false, Now(), Form1->G_BattVolt_Data_Edit->Text(), {}};
        Handle(step_.ms, "a step of the battery up-down", [&] { CallThrough(handler, sender, allowChange); });
        step_.state = WindowState(step_.ms);
        step_.heard = true;
    };
    upDown->OnClick = [this, handler = upDown->OnClick](TObject* sender, TUDBtnType button) {
        CallThrough(handler, sender, button);
        if (!std::exchange(step_.heard, false) || !listening_)
            return;
        const int line = writer_.StepBattery(step_.ms, button == TUDBtnType::btNext ? TPressed::Up : TPressed::Down,
                                             step_.box, Form1->G_BattVolt_Data_Edit->Text(), step_.state);
        Passed(TPassCause::Press, line, step_.state);
    };

    Form1->Button1->OnClick = [this, handler = Form1->Button1->OnClick](TObject* sender) {
        TStep step;
        step.kind = TStepKind::Press;
        step.pressed = SameText(Form1->Button1->Caption(), GoCaption) ? TPressed::Go : TPressed::Stop;
        const std::int64_t ms = Now();
        Handle(ms, StepText(step), [&] { CallThrough(handler, sender); });
        Acted(ms, step);
    };

    // The arbiter writes the boxes inside a pass; a box that changes outside one was clicked.
    for (const TActionBox& entry : ActionBoxes) {
        TCheckBox* box = Form1->*entry.box;
        box->OnClick = [this, box, caption = entry.caption, handler = box->OnClick](TObject* sender) {
            CallThrough(handler, sender);
            if (handling_ == 0 && listening_)
                writer_.HandClick(Now(), caption, box->Checked());
        };
    }
}

void TLiveSession::Ticked(const std::function<void()>& tick)
{
    const std::int64_t ms = Now();
    ++handling_;
    tick(); // the layer's timer, which shows a failing handler itself
    --handling_;
    if (!listening_)
        return;
    writer_.Tick(ms);
    Passed(TPassCause::Tick, 0, WindowState(ms));
}

void TLiveSession::Acted(std::int64_t ms, const TStep& step)
{
    if (!listening_)
        return;
    const TBenchState state = WindowState(ms);
    const int line = writer_.Act(ms, step, state);
    if (step.kind == TStepKind::Set)
        Passed(TPassCause::Set, line, state);
    else
        observer_.Press({line, step.pressed == TPressed::Go ? 1 : 0, state});
}

void TLiveSession::Passed(TPassCause cause, int line, const TBenchState& state)
{
    TPass pass;
    pass.number = passes_++;
    pass.cause = cause;
    pass.line = line;
    pass.step = line;
    pass.state = state;
    observer_.Pass(pass);
}
