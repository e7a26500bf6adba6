// Rules against the real window: a never rule of several conditions breaks only where all of them
// hold at once, an always rule with => only where its left side holds and its right does not;
// each is checked from its line on, after every pass and every press, and breaks once.
#include <doctest/doctest.h>
#include <string>

#include "runner/run/run.h"

namespace {

// The lines of the rules broken, each with what broke it: "2 by line 5; 3 by line 5".
std::string Broken(const std::string& text)
{
    TRunOptions options;
    options.keepGoing = true;
    const TRunResult result = RunScenario(ParseScenario(text, "r.scn"), options);
    std::string broken;
    for (const TFailure& failure : result.failures) {
        REQUIRE(failure.kind == TFailureKind::Rule);
        broken += (broken.empty() ? "" : "; ") + std::to_string(failure.line) + " " + failure.cause;
    }
    return broken;
}

} // namespace

TEST_CASE("a rule breaks where what it forbids holds, not where a part of it does")
{
    struct Case {
        const char* name;
        std::string scenario;
        const char* broken;
    };
    const Case cases[] = {
        {"never of two: one holds, then the other, then both",
         "never ir<50 bumper=on\nset ir=40\nset ir=60 bumper=on\nset ir=45\n", "1 by line 4"},
        {"never of two: each alone, never at once", "never ir<50 bumper=on\nset ir=40\nset ir=60\nset bumper=on\n", ""},
        {"never of three: two of them are not enough",
         "never ir<50 bumper=on battery>=100\nset ir=10 bumper=on\nset bumper=off\nset battery=100\nset bumper=on\n",
         "1 by line 5"},
        {"never of three, held as its line is reached",
         "set ir=10 bumper=on battery=110\nnever ir<50 bumper=on battery>=100\n", "2 as its line is reached"},
        {"never of one", "never motor=Left\nset ir=89\n", "1 by line 2"},
        {"never of time and a key, broken by a tick", "never time>=2 ir<90\nset ir=89\nwait 3s\n",
         "1 by the tick at t=2 s"},
        {"always with =>: the left side alone", "always ir<90 => motor=Left\nset ir=89\nset ir=95\n", ""},
        {"always with =>: the left side, the right not", "always ir<90 => motor=Left\nset ir=89\nset bumper=on\n",
         "1 by line 3"},
        {"always with a left side of two", "always ir<90 bumper=off => motor=Left\nset bumper=on\nset ir=40\n", ""},
        {"always, broken by a press", "always button=Stop\npress stop\n", "1 by line 2"},
        {"each rule breaks once", "never ir<50\nalways motor=Forward\nset ir=40\nset ir=30\nset ir=45\n",
         "1 by line 3; 2 by line 3"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        CAPTURE(c.scenario);
        CHECK(Broken(c.scenario) == std::string(c.broken));
    }
}
