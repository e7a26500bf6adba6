#include "runner/cli/options.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "runner/base/text.h"
#include "runner/scenario/keys.h"

namespace {

// X: a number from 0.01 to 1000, such as 2, 0.5 or 60.
double Speed(const std::string& text)
{
    char* end = nullptr;
    const double speed = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(speed) || speed < MinSpeed || speed > MaxSpeed)
        throw EUsage("--speed takes a number from 0.01 to 1000, such as 2 or 0.5, not '" + Shown(text) + "'");
    return speed;
}

// N: a whole number from 1 to `most`.
int Count(const std::string& option, const std::string& text, int most)
{
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || value > most)
            throw EUsage(option + " takes a whole number from 1 to " + IntToStr(most) + ", not '" + Shown(text) + "'");
        value = value * 10 + (c - '0');
    }
    if (text.empty() || value < 1 || value > most)
        throw EUsage(option + " takes a whole number from 1 to " + IntToStr(most) + ", not '" + Shown(text) + "'");
    return static_cast<int>(value);
}

// S: a whole number from 0 to 18446744073709551615.
std::uint64_t Seed(const std::string& text)
{
    std::uint64_t value = 0;
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    for (char c : digits ? text : std::string()) {
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10)
            throw EUsage("--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not '" +
                         Shown(text) + "'");
        value = value * 10 + digit;
    }
    if (!digits)
        throw EUsage("--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not '" + Shown(text) +
                     "'");
    return value;
}

// P: a percentage from 0 to 100.
double Percent(const std::string& text)
{
    char* end = nullptr;
    const double percent = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(percent) || percent < 0 || percent > 100)
        throw EUsage("--min-coverage takes a percentage from 0 to 100, not '" + Shown(text) + "'");
    return percent;
}

// The words as lines of at most `width` characters, each line ended.
std::string Wrapped(const std::string& text, std::size_t width)
{
    std::string lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    return lines + line + "\n";
}

// An option: its name, whether a value follows it, and what it sets.
struct Option {
    const char* name;
    bool takesValue;
    void (*set)(TOptions& options, const std::string& value);
};

constexpr Option optionTable[] = {
    {"--out", true, [](TOptions& options, const std::string& value) { options.out = value; }},
    {"--junit", true, [](TOptions& options, const std::string& value) { options.junit = value; }},
    {"--report", true, [](TOptions& options, const std::string& value) { options.report = value; }},
    {"--speed", true, [](TOptions& options, const std::string& value) { options.speed = Speed(value); }},
    {"--keep-going", false, [](TOptions& options, const std::string&) { options.keepGoing = true; }},
    {"--show", false, [](TOptions& options, const std::string&) { options.show = true; }},
    {"--hold", false, [](TOptions& options, const std::string&) { options.hold = true; }},
    {"--explore", false, [](TOptions& options, const std::string&) { options.explore = true; }},
    {"--walks", true,
     [](TOptions& options, const std::string& value) { options.walks = Count("--walks", value, 1'000'000'000); }},
    {"--steps", true,
     [](TOptions& options, const std::string& value) { options.steps = Count("--steps", value, 1'000'000); }},
    {"--seed", true, [](TOptions& options, const std::string& value) { options.seed = Seed(value); }},
    {"--coverage", false, [](TOptions& options, const std::string&) { options.coverage = true; }},
    {"--min-coverage", true, [](TOptions& options, const std::string& value) { options.minCoverage = Percent(value); }},
    {"--record", true, [](TOptions& options, const std::string& value) { options.record = value; }},
    {"--help", false, [](TOptions& options, const std::string&) { options.help = true; }},
    {"-h", false, [](TOptions& options, const std::string&) { options.help = true; }},
    {"--version", false, [](TOptions& options, const std::string&) { options.version = true; }},
};

// --record runs no scenarios, so it takes no files and none of the options for running them.
void CheckRecording(const TOptions& options)
{
    if (!options.files.empty())
        throw EUsage("--record takes no scenario files");
    const std::pair<bool, const char*> forRuns[] = {{options.show, "--show"},
                                                    {options.speed.has_value(), "--speed"},
                                                    {options.hold, "--hold"},
                                                    {options.keepGoing, "--keep-going"},
                                                    {!options.junit.empty(), "--junit"},
                                                    {!options.report.empty(), "--report"},
                                                    {options.explore, "--explore"},
                                                    {options.walks.has_value(), "--walks"},
                                                    {options.steps.has_value(), "--steps"},
                                                    {options.seed.has_value(), "--seed"},
                                                    {options.coverage, "--coverage"},
                                                    {options.minCoverage.has_value(), "--min-coverage"}};
    for (const auto& [given, name] : forRuns)
        if (given)
            throw EUsage(std::string(name) + " is for running scenarios, not for --record");
}

// The options that go only with others, when running scenarios.
void CheckRunning(const TOptions& options)
{
    const std::pair<bool, const char*> withShow[] = {{options.speed.has_value(), "--speed"}, {options.hold, "--hold"}};
    for (const auto& [given, name] : withShow)
        if (given && !options.show)
            throw EUsage(std::string(name) + " is for --show");
    const std::pair<bool, const char*> withExplore[] = {{options.walks.has_value(), "--walks"},
                                                        {options.steps.has_value(), "--steps"},
                                                        {options.seed.has_value(), "--seed"}};
    for (const auto& [given, name] : withExplore)
        if (given && !options.explore)
            throw EUsage(std::string(name) + " is for --explore");
    if (options.explore && options.show)
        throw EUsage("--explore runs offscreen; it cannot --show");
    if (options.explore && options.keepGoing)
        throw EUsage("--keep-going is for plain runs: exploring already goes on past a broken rule");
}

const Option& FindOption(const std::string& argument, const std::string& name)
{
    for (const Option& option : optionTable)
        if (name == option.name)
            return option;
    throw EUsage("unknown option '" + Shown(argument) + "'");
}

} // namespace

TOptions ParseOptions(const std::vector<std::string>& arguments)
{
    TOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") { // the rest are files, whatever they look like
            options.files.insert(options.files.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                 arguments.end());
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            options.files.push_back(argument);
            continue;
        }
        // --name VALUE or --name=VALUE.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const Option& option = FindOption(argument, name);
        std::string value;
        if (option.takesValue && equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (option.takesValue && i + 1 < arguments.size())
            value = arguments[++i];
        else if (!option.takesValue && equals != std::string::npos)
            throw EUsage(name + " takes no value");
        if (option.takesValue && value.empty())
            throw EUsage(name + " needs a value");
        option.set(options, value);
    }
    if (options.help || options.version)
        return options;
    if (!options.record.empty()) {
        CheckRecording(options);
        return options;
    }
    CheckRunning(options);
    if (options.files.empty())
        throw EUsage("no scenario file given");
    return options;
}
namespace {

// The options and the statuses.
std::string OptionsHelp()
{
    return R"(Usage: tavrelo-run [OPTION]... SCENARIO...
       tavrelo-run --explore [--walks N] [--steps M] [--seed S] [OPTION]... SCENARIO...
       tavrelo-run --record FILE [--out DIR]
Runs scenario files against the Tavrelo Test window and its controller, in virtual time,
and reports. Each file runs in a freshly opened window; a scenario stops at its first
failed step or broken rule.

  --out DIR          for each scenario, the trace DIR/STEM.csv (one row per arbiter pass)
                     and the timeline DIR/STEM.svg and DIR/STEM.png; DIR is made if missing;
                     files of one name from different folders go to subfolders (DIR/a/x.csv)
  --junit FILE       a JUnit XML report of the run
  --report FILE      the whole run on one HTML page that needs no network or scripts:
                     results, failures, timelines, each file's steps, and coverage
                     with --coverage; links to the --out files
  --keep-going       go on after a failed step or broken rule, reporting every failure
                     (exploring goes on past a broken rule without it)
  --show             run in the window on the screen, so a person can watch
  --speed X          with --show: X times real time, 0.01 to 1000 (default 1)
  --hold             with --show: keep the window open at the end of each scenario until
                     it is closed
  --coverage         after the results, what the passes reached: each behaviour in charge
                     and declined, each change of behaviour, each motor command, the IR
                     readings either side of the threshold, each rule's left side
  --min-coverage P   the coverage gate: one more test, named coverage, that fails (status 1)
                     when fewer than P percent of those items were reached
  --explore          for each file with a rule, random operator walks after its own steps,
                     its rules checked throughout; each rule a walk breaks is shrunk to its
                     counterexample (with --out, DIR/STEM.L.counterexample.scn, L the rule's
                     line, and the walk as found, DIR/STEM.L.found.scn), and the walks go on
                     for the other rules; a file without a rule is skipped
  --walks N          with --explore: walks per file (default 1000)
  --steps M          with --explore: random steps per walk (default 50)
  --seed S           with --explore: the seed; the same seed repeats the same walks
  --record FILE      open the window on the screen and record the session in it as the
                     scenario FILE, which replays it; the session ends when the window is
                     closed or on Ctrl+C; FILE is never written over (steps go to FILE.part
                     as they come); with --out, the session's trace and timeline
  --help             this text
  --version          the version

Standard output has one line for each file (PASS name (P passes, T s virtual) or
FAIL name; exploring, SKIP name: no rule to explore), with --min-coverage the gate's
(PASS coverage: ... or FAIL coverage: ...), then "N passed, N failed" (", N skipped"
when some were). Each failure goes to standard error as FILE:LINE: what happened
(the state at that moment).

Exit status: 0 all passed; 1 a step failed or a rule broke (or, with --show, the window
was closed, or the coverage gate failed); 2 bad usage, a file that does not load, an
output that cannot be written, or, exploring, no file with a rule; 128+N interrupted by
signal N (130 for Ctrl+C). With several files the highest status wins. With --record:
0 the recording is saved, 2 FILE or FILE.part is there already, no display, or a file
that cannot be written (the recording is then saved where it can be, and said where).

)";
}

// The scenario format, in short.
std::string FormatHelp()
{
    return R"(A scenario file has one step a line:
  scenario "NAME"                 the scenario's name (the first step, if given)
  set ir=89 bumper=on battery=96  what an operator does, left to right
  press stop | press go           the Stop/Go button, which must read that caption
  press up | press down           a click on the battery up-down's arrow
  type "50"                       text into the battery box, as typing puts it there
  wait 3s | wait 500ms            virtual time passes; ticks come as the timer brings them
  expect COND...                  every condition holds now
  wait-until COND... within 5s    tick by tick until every condition holds
  replay FILE.csv                 a recorded sensor log (t_s and any of ir, bumper, battery)
  always COND... => COND...       from here on, whenever the left holds, so does the right
  always COND...                  from here on, every condition holds at every pass
  never COND...                   from here on, the conditions never all hold at once
A condition is KEY=VALUE or KEY!=VALUE, and for ir, battery and time also KEY<N, KEY<=N,
KEY>N, KEY>=N. See tavrelo-run(1).
)" + Wrapped("Keys: " + KeysHelp() + ".", 90);
}

} // namespace

std::string UsageText()
{
    return OptionsHelp() + FormatHelp();
}
