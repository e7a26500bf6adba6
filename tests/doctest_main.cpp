// The entry point of the tests every backend runs: the layer on the headless backend, so they
// need no display, and run the same wherever the program is built.
//
// The layer's headers come first: on Windows doctest's implementation includes <windows.h>,
// whose charset macros would otherwise stand where vcl/graphics.h names its charsets.
#include "vcl/application.h"
#include "vcl/headless/backend.h"

#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

int main(int argc, char** argv)
{
    InstallBackend(&HeadlessBackend());
    Application->Initialize();
    doctest::Context context(argc, argv);
    const int status = context.run();
    Application->Shutdown();
    return status;
}
