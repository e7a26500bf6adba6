#pragma once
// Waiting for something outside the test's own process to come about (another program's output,
// a file it writes), looking again every few milliseconds, at most until the time is up.
#include <chrono>
#include <thread>

// Whether the condition came to hold in time.
template <class Condition>
bool Eventually(Condition condition, int milliseconds = 20000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
