#pragma once
// A small, fast zlib stream (RFC 1950/1951) for the PNG writer: one block of the fixed Huffman
// codes, matches found greedily among a few likely places (the byte and the pixel before, and
// the last place the next bytes were seen). Pictures of flat colours compress well in a fraction
// of the time stb_image_write's own compressor takes, and the bytes depend only on the input.
#include <cstddef>
#include <vector>

namespace draw {

std::vector<unsigned char> ZlibCompress(const unsigned char* data, std::size_t size);

} // namespace draw
