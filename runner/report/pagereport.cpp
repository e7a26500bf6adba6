#include "runner/report/pagereport.h"

#include <utility>

TPageReport::TPageReport(std::string path, TReportRun run, std::function<void(const std::string&)> problem)
    : path_(std::move(path)),
      run_(std::move(run)),
      problem_(std::move(problem))
{
}

void TPageReport::FileEnded(const TOutcome& outcome)
{
    outcomes_.push_back(outcome);
}

void TPageReport::AllEnded()
{
    if (const std::string problem = WriteReport(path_, outcomes_, run_); !problem.empty())
        problem_(problem);
}
