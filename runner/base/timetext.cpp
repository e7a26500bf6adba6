#include "runner/base/timetext.h"

#include "vcl/sysutils.h"

std::string SecondsText(std::int64_t ms)
{
    std::string text = (ms < 0 ? "-" : "") + IntToStr(ms < 0 ? -(ms / 1000) : ms / 1000);
    if (const std::int64_t fraction = ms < 0 ? -(ms % 1000) : ms % 1000) {
        std::string decimals = IntToStr(1000 + fraction).substr(1); // three digits, leading zeros kept
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += "." + decimals;
    }
    return text;
}

std::string DurationText(std::int64_t ms)
{
    return ms % 1000 == 0 ? IntToStr(ms / 1000) + " s" : IntToStr(ms) + " ms";
}
