#pragma once
// tavrelo-run's command line:
//
//   tavrelo-run [--out DIR] [--junit FILE] [--report FILE.html] [--keep-going] [--show [--speed X] [--hold]]
//               [--coverage] [--min-coverage P] SCENARIO...
//   tavrelo-run --explore [--walks N] [--steps M] [--seed S] [--out DIR] [--junit FILE] [--report FILE.html]
//               SCENARIO...
//   tavrelo-run --record FILE [--out DIR]
//
// Options may also be written --out=DIR; "--" ends them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vcl/sysutils.h"

// The range of --speed.
constexpr double MinSpeed = 0.01;
constexpr double MaxSpeed = 1000;

// The command line asks for something that cannot be: the message says what.
class EUsage : public Exception {
public:
    using Exception::Exception;
};

struct TOptions {
    std::string out;    // empty: no trace and no pictures
    std::string junit;  // empty: no report
    std::string report; // the page of the whole run; empty: none
    bool keepGoing = false;
    bool show = false;
    std::optional<double> speed;       // with --show: virtual seconds a real second; 1 when not given
    bool hold = false;                 // with --show: the window stays open at the end of each scenario
    bool explore = false;              // random operator walks against each file's rules
    std::optional<int> walks;          // with --explore: walks per file; 1000 when not given
    std::optional<int> steps;          // with --explore: random steps per walk; 50 when not given
    std::optional<std::uint64_t> seed; // with --explore: drawn when not given
    bool coverage = false;             // print what the passes reached
    std::optional<double> minCoverage; // fail when fewer percent of the items were reached
    std::string record;                // a session in the window recorded into this scenario file; empty: none
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
};

// Throws EUsage.
TOptions ParseOptions(const std::vector<std::string>& arguments);

// What --help prints.
std::string UsageText();
