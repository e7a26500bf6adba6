#pragma once
// What the test bench shows at one moment: the controller's four inputs and what the window
// shows of its decisions. Every key a scenario reads is one field of it.
#include <cstdint>

struct TBenchState {
    std::int64_t ms = 0; // virtual time
    int ir = 0;          // the controller's four inputs
    int bumper = 0;
    int battery = 0;
    int time = 0;
    int behaviour = -1;   // the behaviour in charge, by its place in priority order; -1 for none
    int motor = -1;       // the lit lamp, by its place among the window's lamps; -1 for none
    int checked = 0;      // the action boxes, one bit each, top to bottom
    int button = 0;       // the Stop/Go button's caption: 0 Stop, 1 Go, -1 any other
    bool ticking = false; // the window's timer runs
};
