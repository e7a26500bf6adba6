#pragma once
// A scenario file: what an operator does to the test bench and what must then hold, one step a
// line. It is loaded whole, with the logs it replays, before anything runs; the first thing wrong
// is an ELoadError placed at its file and line.
//
//   scenario "The bumper overrides collision avoidance"   # only as the first step
//   set ir=89 bumper=on          # left to right, each as the window's own handler takes it
//   press stop                   # or go: the button must read that caption
//   wait 3s                      # virtual time: 3s, 3 s, 500ms, 500 ms
//   expect behaviour=Retreat motor=Reverse checked="Retreat, Collision Avoid, Wander"
//   wait-until time=4 within 2s  # tick by tick until every condition holds
//   replay sensors.csv           # a recorded log, found from the scenario's folder
//
// Words are separated by blanks; a value with blanks is written in double quotes; # outside
// quotes starts a comment. Step names, keys, units and named values match in any case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runner/keys.h"
#include "runner/loaderror.h"
#include "runner/sensorlog.h"

enum class TStepKind { Set, Press, Wait, Expect, WaitUntil, Replay };

struct TStep {
    TStepKind kind = TStepKind::Set;
    int line = 0;
    std::vector<TSetting> settings;     // Set: ir, bumper and battery, in the order written
    std::vector<TCondition> conditions; // Expect, WaitUntil
    std::int64_t ms = 0;                // Wait, WaitUntil: how long
    bool go = false;                    // Press: the Go caption rather than Stop
    std::string log;                    // Replay: the log's path, from the scenario's folder
    std::vector<TReplayRow> rows;       // Replay
};

struct TScenario {
    std::string path; // as given
    std::string name; // from its scenario step, else the file's stem
    std::vector<TStep> steps;
};

// Reads and checks a scenario file and the logs it replays. Throws ELoadError.
TScenario LoadScenario(const std::string& path);
// The same from text; logs are still read from beside `path`.
TScenario ParseScenario(std::string_view text, const std::string& path);

// The file's name without its folder and last extension: "examples/bumper.scn" is "bumper".
std::string StemOf(const std::string& path);
// A duration as a scenario writes it: "3 s", "500 ms".
std::string DurationText(std::int64_t ms);
