#pragma once
// The page as an observer of the whole run: it keeps each file's outcome as it is known, and is
// written once every file is done, with the run's coverage when it was counted.
#include <functional>
#include <string>
#include <vector>

#include "runner/report/page.h"
#include "runner/run/observer.h"

class TPageReport final : public TRunObserver {
public:
    // Written to `path`, saying what `run` says of the run; a file it cannot write is said to
    // `problem`.
    TPageReport(std::string path, TReportRun run, std::function<void(const std::string&)> problem);

    void FileEnded(const TOutcome& outcome) override;
    void AllEnded() override;

private:
    std::string path_;
    TReportRun run_;
    std::function<void(const std::string&)> problem_;
    std::vector<TOutcome> outcomes_;
};
