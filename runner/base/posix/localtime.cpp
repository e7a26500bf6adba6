// Local time on POSIX systems: the reentrant call, and the zone's offset it gives.
#include "runner/base/localtime.h"

TLocalTime LocalTimeAt(std::time_t when)
{
    TLocalTime local;
    if (!::localtime_r(&when, &local.fields))
        return local;
    local.offsetMinutes = static_cast<int>(local.fields.tm_gmtoff / 60);
    return local;
}
