#pragma once
// What a run has told so far, for a run that ends from outside before it can say so itself (the
// display gone while it ran): its passes, the last state, the line of the step under way and its
// failures.
#include "runner/run/observer.h"

class TRunSoFar final : public TRunObserver {
public:
    // The run begins at `firstLine`, the line of its first step (1 when it has none).
    explicit TRunSoFar(int firstLine) : step_(firstLine) {}

    void Pass(const TPass& pass) override
    {
        result_.passes = pass.number + 1;
        result_.last = pass.state;
        result_.ms = pass.state.ms;
        step_ = pass.step > 0 ? pass.step : step_;
    }
    void Failure(const TFailure& failure) override { result_.failures.push_back(failure); }

    // The line of the step under way, as far as the passes told it.
    int Step() const { return step_; }
    const TRunResult& Result() const { return result_; }

private:
    int step_;
    TRunResult result_;
};
