#pragma once
// The timeline as an output of a run: told the run as it happens, and written once it has ended,
// as STEM.svg and STEM.png where the run writes files, and as SVG text for a page that shows it.
#include <memory>
#include <string>
#include <vector>

#include "runner/observe/runoutput.h"

class TTimeline;

class TTimelineOutput final : public TRunOutput {
public:
    // `stem` is empty where the run writes no files; `forPage`, the page wants the SVG text.
    TTimelineOutput(std::string stem, bool forPage);
    ~TTimelineOutput() override;

    void Pass(const TPass& pass) override;
    void Press(const TButtonPress& press) override;
    void Check(const TCheck& check) override;
    void Failure(const TFailure& failure) override;
    void End(const TRunResult& result) override;
    void Write(const std::string& title, TRunFiles& files, std::vector<std::string>& problems) override;

private:
    std::string stem_;
    bool forPage_;
    std::unique_ptr<TTimeline> timeline_;
};
