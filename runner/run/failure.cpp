#include "runner/run/failure.h"

#include "runner/base/text.h"

TFailure FailureAt(TFailureKind kind, const std::string& file, int line, const std::string& what)
{
    TFailure failure;
    failure.kind = kind;
    failure.file = file;
    failure.line = line;
    failure.what = what;
    return failure;
}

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
