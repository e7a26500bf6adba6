#include "runner/run/failure.h"

#include "runner/base/text.h"

std::string FailureWhat(const TFailure& failure)
{
    return failure.cause.empty() ? failure.what : failure.what + " " + failure.cause;
}

std::string FailureText(const TFailure& failure)
{
    const std::string what = FailureWhat(failure);
    const std::string state = failure.state.empty() ? std::string() : " (" + failure.state + ")";
    return (failure.file.empty() ? what : PlacedText(failure.file, failure.line, what)) + state;
}
