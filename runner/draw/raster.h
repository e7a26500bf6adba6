#pragma once
// A drawing rasterised: anti-aliased shapes and text in the built-in face, the same pixels on
// every machine (whole-number coverage, and stb_truetype's glyphs at quarter-pixel positions).
#include <cstdint>
#include <vector>

#include "runner/draw/drawing.h"

namespace draw {

struct TImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // three bytes a pixel, rows from the top

    TColor At(int x, int y) const;
};

// The drawing at `scale` pixels to its unit (1 to 16), on white. Groups' titles are not drawn.
// Throws std::bad_alloc when there is no memory for the image.
TImage Rasterise(const TDrawing& drawing, int scale);

} // namespace draw
