#pragma once
// A scenario file: what an operator does to the test bench and what must then hold, one step a
// line. It is loaded whole, with the logs it replays, before anything runs; the first thing wrong
// is an ELoadError placed at its file and line.
//
//   scenario "The bumper overrides collision avoidance"   # the first step, if any
//   set ir=89 bumper=on          # left to right, each as the window's own handler takes it
//   press stop                   # or go: the button must read that caption
//   press up                     # or down: a click on the battery up-down's arrow
//   type "50"                    # text into the battery box, as typing puts it there
//   wait 3s                      # virtual time: 3s, 3 s, 500ms, 500 ms
//   expect behaviour=Retreat motor=Reverse checked="Retreat, Collision Avoid, Wander"
//   wait-until time=4 within 2s  # tick by tick until every condition holds
//   replay sensors.csv           # a recorded log, found from the scenario's folder
//   always ir<90 => motor=Left   # a rule, from here to the end
//   never behaviour=none
//
// Words are separated by blanks, and quoted as words.h says. Step names, keys, units and named
// values match in any case. A line may end in LF, CR LF or CR alone. The reader (reader.cpp) is a
// table of the step names, each with the function that reads its words.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runner/scenario/conditions.h"
#include "runner/scenario/keys.h"
#include "runner/scenario/loaderror.h"
#include "runner/scenario/sensorlog.h"
#include "runner/scenario/words.h"

enum class TStepKind { Set, Press, Type, Wait, Expect, WaitUntil, Replay, Rule };

// What a press presses: the Stop/Go button under one caption or the other, the battery
// up-down's arrows, or (in a walk that exploring makes) the button whatever it reads.
enum class TPressed { Stop, Go, Up, Down, Button };

// A rule holds from its line to the end of the scenario, at every pass and every press.
struct TRule {
    enum class TKind { Always, Never };
    TKind kind = TKind::Always;
    std::vector<TCondition> when; // always with =>: the conditions on its left; else empty
    std::vector<TCondition> then; // always: what must hold; never: what must not all hold at once
    std::string text;             // as a scenario writes it: "always ir<90 => motor=Left"

    bool Guarded() const { return !when.empty(); }
    // The conditions whose holding tells whether the rule was tested at all: a guarded rule's left
    // side; a never rule's conditions, when there are two or more; none for the others.
    const std::vector<TCondition>& Tested() const;
    // Broken in that state: what it demands does not hold where it applies.
    bool BrokenBy(const TBenchState& state) const;
};

struct TStep {
    TStepKind kind = TStepKind::Set;
    int line = 0;                          // in its file; 0 for a step that exploring made
    std::vector<TSetting> settings;        // Set: ir, bumper and battery, in the order written
    std::vector<TCondition> conditions;    // Expect, WaitUntil
    std::int64_t ms = 0;                   // Wait, WaitUntil: how long
    TPressed pressed = TPressed::Stop;     // Press
    std::string text;                      // Type: the text; Replay: the log's path as written
    std::shared_ptr<const TSensorLog> log; // Replay
    std::shared_ptr<const TRule> rule;     // Rule
};

struct TScenario {
    std::string path; // as given
    std::string name; // from its scenario step, else the file's stem
    std::vector<TStep> steps;
    std::vector<std::string> inputs; // the real paths of the files it was read from: itself and its logs

    // Whether any step checks something: an expect, a wait-until or a rule.
    bool Checks() const;
};

// The logs a run has read, by real path, so that a log that several replay steps name is read
// once.
using TLogCache = std::map<std::string, std::shared_ptr<const TSensorLog>>;

// Reads and checks a scenario file and the logs it replays. Throws ELoadError. The real paths of
// the files read before an error are added to `read` either way, and the file's text to `text`
// once it was read.
TScenario LoadScenario(const std::string& path, TLogCache& logs, std::vector<std::string>* read = nullptr,
                       std::string* text = nullptr);
TScenario LoadScenario(const std::string& path);
// The same from text; logs are still read from beside `path`.
TScenario ParseScenario(std::string_view text, const std::string& path);
TScenario ParseScenario(std::string_view text, const std::string& path, TLogCache& logs,
                        std::vector<std::string>* read = nullptr);

// The step as a scenario file writes it: "set ir=89", "press stop", "wait 250ms".
std::string StepText(const TStep& step);

// The file's name without its folder and last extension: "examples/bumper.scn" is "bumper".
std::string StemOf(const std::string& path);
