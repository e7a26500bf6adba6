#pragma once
// tavrelo-run on Linux links no toolkit: its runs and its exploring are the headless backend's,
// and need neither a display nor Qt's libraries. A run that shows the window (--show, --record)
// is handed to tavrelo-run-window, the same runner on the native backend, which takes over this
// process with the same arguments.
#include <optional>
#include <string>
#include <vector>

// Where the arguments ask for the window: the window program takes the run, and this returns
// only when it could not be started, with the exit status after saying why. nullopt otherwise
// (usage errors included, which this program reports itself).
std::optional<int> HandWindowedRunOver(const std::vector<std::string>& arguments);
