#include "vcl/sysutils.h"

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}
