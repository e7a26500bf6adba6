#pragma once
// Numbers as the SVG writes them, the same in every locale and on every machine.
#include <string>

namespace draw {

// At most three decimals, trailing zeros left out, no exponent: "12", "-0.5", "148.156". What is
// no finite number is written 0; magnitudes beyond a billion are held there.
std::string Number(double value);

} // namespace draw
