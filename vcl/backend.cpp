#include "vcl/backend.h"

#include "vcl/sysutils.h"

namespace {

TBackend* installed = nullptr;

} // namespace

TBackend* InstalledBackend()
{
    return installed;
}

void InstallBackend(TBackend* backend)
{
    installed = backend;
}

TBackend& Backend()
{
    if (!installed)
        throw Exception("No backend is installed: create the application first");
    return *installed;
}
