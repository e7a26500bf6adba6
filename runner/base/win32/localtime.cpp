// Local time on Windows: the C library's thread-safe call; the offset is the local fields read
// back as if they were UTC, less the moment itself.
#include "runner/base/localtime.h"

TLocalTime LocalTimeAt(std::time_t when)
{
    TLocalTime local;
    if (::localtime_s(&local.fields, &when) != 0)
        return local;
    std::tm asUtc = local.fields;
    const std::time_t shifted = ::_mkgmtime(&asUtc);
    if (shifted != static_cast<std::time_t>(-1))
        local.offsetMinutes = static_cast<int>((shifted - when) / 60);
    return local;
}
