#include "runner/run/status.h"

void TStatusCounts::Add(TStatus status)
{
    ++(this->*StatusRow(status).counted);
}

std::string TStatusCounts::Text() const
{
    std::string text = std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
    if (skipped > 0)
        text += ", " + std::to_string(skipped) + " skipped";
    if (notRun > 0)
        text += ", " + std::to_string(notRun) + " not run";
    return text;
}
