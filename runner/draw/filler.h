#pragma once
// Polygons filled anti-aliased under the nonzero rule: each pixel row is sampled on 16 lines,
// and on each line the covered spans are measured to 1/256 of a pixel, in whole numbers.
#include <cstdint>
#include <vector>

#include "runner/draw/drawing.h"
#include "runner/draw/raster.h"

namespace draw {

class TFiller {
public:
    // Polygons in the image's pixels, closed by a line back to their first point.
    void Add(const std::vector<TPoint>& polygon);
    // Paints what was added in the colour, blended by its alpha and the coverage, and forgets it.
    void Fill(TImage& image, TColor colour);

private:
    struct TEdge {
        double x0; // at the top
        double y0;
        double y1; // below y0
        double slope;
        int winding;
    };

    // Whether every sample line of the row would cross the same edges at the same places: all the
    // edges there upright and reaching over the whole row.
    bool Uniform(int row, std::size_t next) const;
    // The spans of the active edges on the line at y, `weight` sample lines' worth.
    void Line(double y, int weight, std::int64_t widest);
    void Span(std::int32_t from, std::int32_t to, int weight);
    void Blend(TImage& image, int row, TColor colour);

    std::vector<TEdge> edges_;
    struct TCrossing {
        std::int32_t x; // in 1/256 pixel
        int winding;
        std::size_t edge;
    };

    std::vector<std::size_t> active_; // kept in the order they last crossed, left to right
    std::vector<TCrossing> crossings_;
    std::vector<std::int32_t> cells_; // coverage changes along the row
    int touchedLeft_ = 0;
    int touchedRight_ = -1;
};

} // namespace draw
