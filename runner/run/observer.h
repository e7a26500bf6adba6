#pragma once
// What an observer is told, as it happens. Of a run of a scenario: each arbiter pass, each press
// of the button, each check and each failure, and the run's end with its result; the trace and
// the timeline write as they hear it. Of the whole run of tavrelo-run: each file as it begins and
// once its outcome is known, and the end; JUnit and the page gather the outcomes and write at the
// end. Each event is told in the order it happened, to every observer.
#include <string>

#include "runner/run/events.h"
#include "runner/run/failure.h"
#include "runner/run/outcome.h"
#include "runner/run/result.h"

class TRunObserver {
public:
    virtual ~TRunObserver() = default;
    // A run of a scenario.
    virtual void Pass(const TPass&) {}
    virtual void Press(const TButtonPress&) {}
    virtual void Check(const TCheck&) {}
    virtual void Failure(const TFailure&) {}
    virtual void End(const TRunResult&) {}
    // The whole run, file by file: a file (as given) begins; its outcome is known (the coverage
    // gate's too, last); every file is done.
    virtual void FileBegins(const std::string&) {}
    virtual void FileEnded(const TOutcome&) {}
    virtual void AllEnded() {}
};
