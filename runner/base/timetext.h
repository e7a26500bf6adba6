#pragma once
// Virtual time as every output writes it.
#include <cstdint>
#include <string>

// Seconds, with decimals only where needed: "3", "3.5", "0.125".
std::string SecondsText(std::int64_t ms);
// A duration as a scenario writes it: "3 s" when whole seconds, else "500 ms".
std::string DurationText(std::int64_t ms);
