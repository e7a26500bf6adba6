#pragma once
// The values each key held at a run's checks: for a number key its lowest and highest, for the
// others each value seen. What a note says a run reached: "time reached 0..150".
#include <array>
#include <cstdint>
#include <string>

#include "runner/scenario/keys.h"

class TReached {
public:
    void Add(const TBenchState& state);
    void Merge(const TReached& other);
    bool Any() const { return any_; }
    // "time reached 0..150", "bumper reached off only", "behaviour reached Wander, Retreat";
    // "time reached nothing" before any check.
    std::string Text(TKey key) const;

private:
    struct TSeen {
        int lowest = 0;
        int highest = 0;
        std::uint32_t values = 0; // one bit for each value from -1 to 30: the name keys' values
    };
    std::array<TSeen, KeyCount> seen_{};
    bool any_ = false;
};
