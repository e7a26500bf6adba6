// The platform layer's test helpers on POSIX systems: a FIFO, /dev/null, TZ.
#include "tests/system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

TSpecialFiles::TSpecialFiles(const std::string& place)
    : pipe(::mkfifo(place.c_str(), 0600) == 0 ? place : std::string("(no FIFO made)")),
      device("/dev/null"),
      missingReason(std::strerror(ENOENT))
{
}

TSpecialFiles::~TSpecialFiles()
{
    ::unlink(pipe.c_str());
}

std::vector<TPathCase> PathCases()
{
    return {
        {"examples/bumper.scn", "examples/bumper.scn", "examples", "bumper", "examples/bumper.scn"},
        {"/srv/runs/x.y.scn", "/srv/runs/x.y.scn", "/srv/runs", "x.y", "/srv/runs/x.y.scn"},
        // A backslash is a character of a name here.
        {"examples\\bumper.scn", "examples\\bumper.scn", "", "examples\\bumper", "examples\\bumper.scn"},
        // Bytes that are no UTF-8 are a name all the same.
        {"logs/bad\xff.csv", "logs/bad\xff.csv", "logs", "bad\xff", "logs/bad\xff.csv"},
    };
}

std::vector<std::string> OtherWaysToX()
{
    return {"a//x.scn"};
}

TZoneForTest::TZoneForTest(const char* zone)
{
    if (const char* before = std::getenv("TZ")) {
        before_ = before;
        had_ = true;
    }
    ::setenv("TZ", zone, 1);
    ::tzset();
}

TZoneForTest::~TZoneForTest()
{
    if (had_)
        ::setenv("TZ", before_.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

bool OnWindows()
{
    return false;
}

std::vector<TJoinCase> JoinCases()
{
    return {
        {"out", "x", "out/x"}, {"build/out", "x", "build/out/x"}, {"build/out/", "x", "build/out/x"}, {"", "x", "x"},
        {"/", "x", "/x"},
    };
}

std::vector<TLinkCase> LinkCases()
{
    return {
        {"/srv/runs/x.csv", "/srv/runs/x.csv"},
        {"/srv/two words/caf\xc3\xa9.csv", "/srv/two%20words/caf%C3%A9.csv"},
    };
}
