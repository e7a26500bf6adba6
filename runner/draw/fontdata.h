#pragma once
// The font files built into the program, from a source generated at build time (embed.cmake).
#include <span>

namespace draw::fontdata {

std::span<const unsigned char> LiberationSansRegular();
std::span<const unsigned char> LiberationSansBold();

} // namespace draw::fontdata
