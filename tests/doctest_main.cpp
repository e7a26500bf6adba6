// The entry point of the tests every backend runs: the layer on the headless backend, so they
// need no display, and run the same wherever the program is built.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "vcl/application.h"
#include "vcl/headless/backend.h"

int main(int argc, char** argv)
{
    InstallBackend(&HeadlessBackend());
    Application->Initialize();
    doctest::Context context(argc, argv);
    const int status = context.run();
    Application->Shutdown();
    return status;
}
