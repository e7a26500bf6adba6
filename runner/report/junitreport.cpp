#include "runner/report/junitreport.h"

#include <string_view>
#include <utility>

namespace {

std::string AttachmentLine(const std::string& path)
{
    return "[[ATTACHMENT|" + path + "]]\n";
}

} // namespace

TJUnitReport::TJUnitReport(std::string path, std::function<void(const std::string&)> problem)
    : path_(std::move(path)),
      problem_(std::move(problem))
{
}

void TJUnitReport::FileEnded(const TOutcome& outcome)
{
    cases_.push_back(JUnitCase(outcome));
}

void TJUnitReport::AllEnded()
{
    if (const std::string problem = WriteJUnit(path_, cases_); !problem.empty())
        problem_(problem);
}

TJUnitCase JUnitCase(const TOutcome& outcome)
{
    TJUnitCase test;
    test.name = outcome.name;
    test.classname = outcome.gate ? "tavrelo-run" : ClassNameOf(outcome.file);
    test.file = outcome.file;
    test.seconds = outcome.seconds;
    for (const TFailure& failure : outcome.failures)
        test.failures.push_back(FailureText(failure));
    test.line = outcome.failures.empty() ? 0 : outcome.failures.front().line;
    for (const TShownCounterexample& counterexample : outcome.counterexamples)
        test.detail += (test.detail.empty() ? "" : "\n") + counterexample.text;
    const std::string_view element = StatusRow(outcome.status).junit ? StatusRow(outcome.status).junit : "";
    if (element == "skipped") {
        test.skipped = outcome.reason;
    } else if (element == "error") {
        test.error = FailureText(outcome.error);
        test.ranOut = outcome.error.kind != TFailureKind::Load;
    }
    if (!outcome.files.picture.empty())
        test.systemOut += AttachmentLine(outcome.files.picture);
    for (const TShownCounterexample& counterexample : outcome.counterexamples)
        if (!counterexample.files.picture.empty())
            test.systemOut += AttachmentLine(counterexample.files.picture);
    for (const std::string& note : outcome.notes)
        test.systemOut += note + "\n";
    return test;
}
