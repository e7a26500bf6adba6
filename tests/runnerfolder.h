#pragma once
// A test's folder, and tavrelo-run (TAVRELO_RUN: tavrelo_doctest's STARTS_RUNNER) started in it
// as a shell in that folder would start it.
#include <doctest/doctest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/files.h"
#include "tests/subprocess.h"
#include "tests/tempfolder.h"

struct TRunnerFolder {
    TTempFolder folder;
    // What every start sets or removes in the environment, unless a case gives its own.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;

    void Write(const std::string& name, const std::string& text) { REQUIRE(WriteIn(folder.Path(), name, text)); }
    std::string Path(const std::string& name) const { return folder.FilePath(name); }

    // How tavrelo-run starts: in the folder, with the environment's changes.
    TStart In(TStart start = {}) const
    {
        start.folder = folder.Path();
        if (start.environment.empty())
            start.environment = environment;
        return start;
    }
    // Its standard output and error as text: on Windows, where a console program ends its lines
    // in CR LF, with LF alone, as on POSIX. A run that did not end by itself (a crash, its time
    // up) fails the test, with how it ended and what it said.
    TFinished RunIn(const std::vector<std::string>& arguments, TStart start = {}) const
    {
        TFinished finished = Run(TAVRELO_RUN, arguments, In(std::move(start)));
        if (!finished.how.empty())
            FAIL_CHECK("tavrelo-run " << finished.how << "\nits standard output:\n"
                                      << finished.out << "\nits standard error:\n"
                                      << finished.err);
#ifdef _WIN32
        for (std::string* text : {&finished.out, &finished.err})
            for (std::size_t at = text->find("\r\n"); at != std::string::npos; at = text->find("\r\n", at))
                text->erase(at, 1);
#endif
        return finished;
    }
};
