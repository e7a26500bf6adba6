#pragma once
// The JUnit report as an observer of the whole run: each file's outcome becomes a test case as it
// is known, and the report is written once every file is done.
#include <functional>
#include <string>
#include <vector>

#include "runner/report/junit.h"
#include "runner/run/observer.h"

class TJUnitReport final : public TRunObserver {
public:
    // Written to `path`; a file it cannot write is said to `problem`.
    TJUnitReport(std::string path, std::function<void(const std::string&)> problem);

    void FileEnded(const TOutcome& outcome) override;
    void AllEnded() override;

private:
    std::string path_;
    std::function<void(const std::string&)> problem_;
    std::vector<TJUnitCase> cases_;
};

// The test case of a file's outcome: its failures (the first the message) or its error, each as
// FILE:LINE: what; a skip; the pictures as attachments and the notes as its output.
TJUnitCase JUnitCase(const TOutcome& outcome);
