#pragma once
// Waiting for events in the tests every backend runs: the application handles them meanwhile.
#include <chrono>

#include "vcl/application.h"

// Handles events until the condition holds or the time is up; whether it held.
template <class Condition>
bool WaitFor(Condition condition, int milliseconds = 5000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        Application->HandleMessagesFor(10);
    }
    return true;
}
