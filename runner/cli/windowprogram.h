#pragma once
// tavrelo-run on Linux links no toolkit: its runs and its exploring are the headless backend's,
// and need neither a display nor Qt's libraries. A run that shows the window (--show, --record)
// is handed to tavrelo-run-window, the same runner on the native backend, which takes over this
// process with the same arguments.
#include <string>
#include <vector>

struct TOptions;

// Hands a run with --show or --record over to the window program; returns only when it could
// not be started, with the exit status after saying why (RunProgram's TWindowedRun).
int HandWindowedRunOver(const TOptions& options, const std::vector<std::string>& arguments);
