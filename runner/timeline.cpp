#include "runner/timeline.h"

// Placeholder until the timeline is drawn.
TTimeline::TTimeline(std::vector<std::string>, std::vector<std::string>) {}
void TTimeline::Add(const TTimelinePass&) {}
void TTimeline::MarkFailure(std::int64_t, int) {}
void TTimeline::End(std::int64_t) {}
#include <fstream>
std::string TTimeline::Write(const std::string& svg, const std::string& png, const std::string&) const
{
    std::ofstream{svg};
    std::ofstream{png};
    return {};
}
