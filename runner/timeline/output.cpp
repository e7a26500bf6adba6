#include "runner/timeline/output.h"

#include <utility>

#include "controller/arbiter.h"
#include "runner/scenario/keys.h"
#include "runner/timeline/timeline.h"

TTimelineOutput::TTimelineOutput(std::string stem, bool forPage)
    : stem_(std::move(stem)),
      forPage_(forPage),
      timeline_(std::make_unique<TTimeline>(BehaviourNames(), MotorNames(),
                                            TIrScale{IR_COLLISION_BELOW, KeyRow(TKey::Ir).highest}))
{
}

TTimelineOutput::~TTimelineOutput() = default;

void TTimelineOutput::Pass(const TPass& pass)
{
    timeline_->Add(pass);
}

void TTimelineOutput::Press(const TButtonPress& press)
{
    timeline_->Timer(press.state.ms, press.line, press.state.ticking);
}

void TTimelineOutput::Check(const TCheck& check)
{
    timeline_->MarkCheck(check.ms, check.line, check.passed);
}

void TTimelineOutput::Failure(const TFailure& failure)
{
    timeline_->MarkFailure(failure.ms, failure.line);
}

void TTimelineOutput::End(const TRunResult& result)
{
    timeline_->End(result.ms);
}

void TTimelineOutput::Write(const std::string& title, TRunFiles& files, std::vector<std::string>& problems)
{
    if (!stem_.empty()) {
        const std::vector<std::string> written = timeline_->Write(stem_ + ".svg", stem_ + ".png", title);
        problems.insert(problems.end(), written.begin(), written.end());
        if (written.empty())
            files.picture = stem_ + ".png";
    }
    if (forPage_)
        files.timeline = timeline_->Svg(title);
}
