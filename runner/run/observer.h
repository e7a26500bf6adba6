#pragma once
// What an observer of a run is told, as it happens: each arbiter pass, each press of the button,
// each check and each failure, and the run's end with its result.
#include "runner/run/events.h"
#include "runner/run/failure.h"
#include "runner/run/result.h"

class TRunObserver {
public:
    virtual ~TRunObserver() = default;
    virtual void Pass(const TPass&) {}
    virtual void Press(const TButtonPress&) {}
    virtual void Check(const TCheck&) {}
    virtual void Failure(const TFailure&) {}
    virtual void End(const TRunResult&) {}
};
