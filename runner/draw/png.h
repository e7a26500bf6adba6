#pragma once
// Images as PNG files, through stb_image_write: the same bytes for the same pixels everywhere.
#include <string>

#include "runner/draw/raster.h"

namespace draw {

// The image as a PNG file's bytes, 8-bit RGB; empty when it could not be encoded.
std::string PngBytes(const TImage& image);

} // namespace draw
