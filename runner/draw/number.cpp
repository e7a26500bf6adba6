#include "runner/draw/number.h"

#include <cmath>
#include <cstdint>

namespace draw {

std::string Number(double value)
{
    constexpr double most = 1e9;
    if (!std::isfinite(value))
        value = 0;
    value = value < -most ? -most : value > most ? most : value;
    const std::int64_t thousandths = std::llround(value * 1000);
    if (thousandths == 0)
        return "0";
    std::string text = thousandths < 0 ? "-" : "";
    const std::uint64_t magnitude = static_cast<std::uint64_t>(thousandths < 0 ? -thousandths : thousandths);
    text += std::to_string(magnitude / 1000);
    std::uint64_t fraction = magnitude % 1000;
    if (fraction == 0)
        return text;
    text += '.';
    for (std::uint64_t digit = 100; fraction > 0; digit /= 10) {
        text += static_cast<char>('0' + fraction / digit);
        fraction %= digit;
    }
    return text;
}

} // namespace draw
