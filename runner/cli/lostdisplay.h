#pragma once
// A display that goes away while the window is on it, for a run with --show and a recording alike.
// The platform's own notes (a missing runtime folder and the like) would mix with the failures on
// standard error, so they are kept off it; and as the platform ends the program once its display
// is gone, what was under way is wound up first, where it stands.
#include <functional>

class TLostDisplay {
public:
    // While this lives, a display that goes away calls `windUp`, which writes what there is and
    // answers the exit status; the program then ends with it.
    explicit TLostDisplay(std::function<int()> windUp);
    // The display's going away is heard no longer; the platform's notes stay off standard error.
    ~TLostDisplay();
    TLostDisplay(const TLostDisplay&) = delete;
    TLostDisplay& operator=(const TLostDisplay&) = delete;
};
