#include "vcl/clock.h"

namespace {

TClock* installed = nullptr;

} // namespace

TClock* InstalledClock()
{
    return installed;
}

void InstallClock(TClock* clock)
{
    installed = clock;
}
