#include "runner/cli/lostdisplay.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "vcl/application.h"

TLostDisplay::TLostDisplay(std::function<int()> windUp)
{
    Application->PlatformNotes = false;
    Application->OnDisplayLost = [windUp = std::move(windUp)](TObject*) {
        const int status = windUp();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    };
}

TLostDisplay::~TLostDisplay()
{
    Application->OnDisplayLost = nullptr;
}
