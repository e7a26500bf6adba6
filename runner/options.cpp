#include "runner/options.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "runner/text.h"

namespace {

// X: a number from 0.01 to 1000, such as 2, 0.5 or 60.
double Speed(const std::string& text)
{
    char* end = nullptr;
    const double speed = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so `end` must be at the closing zero:
    // "2x" is refused. It also reads "inf" and "nan". The isfinite test is needed for "nan", which
    // would pass both range comparisons because each of them is false for it.
    if (text.empty() || *end != '\0' || !std::isfinite(speed) || speed < MinSpeed || speed > MaxSpeed)
        throw EUsage("--speed takes a number from 0.01 to 1000, such as 2 or 0.5, not '" + Shown(text) + "'");
    return speed;
}

// An option: its name, whether a value follows it, and what it sets.
struct Option {
    const char* name;
    bool takesValue;
    // A plain function pointer, so the lambdas in the table can capture nothing. Options without a
    // value are called with an empty string.
    void (*set)(TOptions& options, const std::string& value);
};

constexpr Option optionTable[] = {
    {"--out", true, [](TOptions& options, const std::string& value) { options.out = value; }},
    {"--junit", true, [](TOptions& options, const std::string& value) { options.junit = value; }},
    {"--speed", true, [](TOptions& options, const std::string& value) { options.speed = Speed(value); }},
    {"--keep-going", false, [](TOptions& options, const std::string&) { options.keepGoing = true; }},
    {"--show", false, [](TOptions& options, const std::string&) { options.show = true; }},
    {"--hold", false, [](TOptions& options, const std::string&) { options.hold = true; }},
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
                                                    {!options.junit.empty(), "--junit"}};
    for (const auto& [given, name] : forRuns)
        if (given)
            throw EUsage(std::string(name) + " is for running scenarios, not for --record");
}

// `name` is the part before any equals sign and is what gets compared; `argument` is the word as
// typed and serves the message only. Names must match in full and in case, so "--sho" is unknown.
// The returned reference points into the static table and stays valid.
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
    if (options.speed && !options.show)
        throw EUsage("--speed is for --show");
    if (options.hold && !options.show)
        throw EUsage("--hold is for --show");
    if (options.files.empty())
        throw EUsage("no scenario file given");
    return options;
}
std::string UsageText()
{
    return R"(Usage: tavrelo-run [OPTION]... SCENARIO...
  or:  tavrelo-run --record FILE [--out DIR]
Runs scenario files against the Tavrelo Test window and its controller, in virtual time,
and reports. Each file runs in a freshly opened window; a scenario stops at its first
failed step.

  --out DIR       for each scenario, the trace DIR/STEM.csv (one row per arbiter pass)
                  and the timeline DIR/STEM.svg and DIR/STEM.png; DIR is made if missing
  --junit FILE    a JUnit XML report of the run
  --keep-going    go on after a failed step, reporting every failure
  --show          run in the window on the screen, so a person can watch
  --speed X       with --show: X times real time, 0.01 to 1000 (default 1)
  --hold          with --show: keep the window open at the end of each scenario until
                  it is closed
  --record FILE   open the window on the screen and record the session in it as the
                  scenario FILE, which replays it; the session ends when the window is
                  closed or on Ctrl+C; FILE is never written over (steps go to FILE.part
                  as they come); with --out, the session's trace and timeline
  --help          this text
  --version       the version

Standard output has one line for each file (PASS name (P passes, T s virtual) or
FAIL name), then "N passed, N failed". Each failure goes to standard error as
FILE:LINE: what happened (the state at that moment).

Exit status: 0 all passed; 1 a step failed or a rule broke (or, with --show, the window
was closed); 2 bad usage, a file that does not load, or an output that cannot be
written; 128+N interrupted by signal N (130 for Ctrl+C). With several files the highest
status wins. With --record: 0 the recording is saved, 2 FILE or FILE.part is there already,
no display, or a file that cannot be written.

A scenario file has one step a line:
  scenario "NAME"                 the scenario's name (first line only)
  set ir=89 bumper=on battery=96  what an operator does, left to right
  press stop | press go           the Stop/Go button, which must read that caption
  wait 3s | wait 500ms            virtual time passes; ticks come as the timer brings them
  expect KEY=VALUE...             every condition holds now
  wait-until KEY=VALUE... within 5s
  replay FILE.csv                 a recorded sensor log (t_s and any of ir, bumper, battery)
Keys: ir 0..255, bumper on/off, battery 0..120, time, behaviour (Retreat, Collision Avoid,
Wander, none), motor (Forward, Reverse, Left, Right, Off), checked (action box captions,
comma-separated, or none), button (Stop, Go). See tavrelo-run(1).
)";
}
