#pragma once
// Numbers from a seed, the same for the same seed on every compiler and standard library: the
// 64-bit Mersenne Twister, whose output the language fixes, drawn into a range by rejection of our
// own rather than by the library's distributions, which differ between libraries.
#include <cstdint>
#include <random>

class TRandom {
public:
    explicit TRandom(std::uint64_t seed) : engine_(seed) {}

    // From 0 to n - 1; n at least 1.
    std::uint64_t Below(std::uint64_t n)
    {
        // The largest multiple of n that the engine's range holds: draws above it would favour
        // the low numbers, so they are drawn again.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t draw = engine_();
        while (draw >= limit)
            draw = engine_();
        return draw % n;
    }

    // From lowest to highest, both included.
    int Between(int lowest, int highest)
    {
        return lowest + static_cast<int>(Below(static_cast<std::uint64_t>(highest - lowest) + 1));
    }

    // True `percent` times in a hundred.
    bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }

private:
    std::mt19937_64 engine_;
};
