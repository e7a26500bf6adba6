#include "runner/draw/filler.h"

#include <algorithm>
#include <cmath>

namespace draw {

namespace {

    constexpr int samples = 16;          // lines a pixel row
    constexpr int full = samples * 256;  // a pixel's coverage when every line covers it whole
    constexpr double farthest = 1 << 20; // pixels: coordinates are held within, NaN taken as 0

    double Held(double value)
    {
        if (!(value == value))
            return 0;
        return std::clamp(value, -farthest, farthest);
    }

} // namespace

void TFiller::Add(const std::vector<TPoint>& polygon)
{
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TPoint a{Held(polygon[i].x), Held(polygon[i].y)};
        const TPoint b{Held(polygon[(i + 1) % polygon.size()].x), Held(polygon[(i + 1) % polygon.size()].y)};
        if (a.y == b.y)
            continue; // no sample line crosses it
        const bool down = a.y < b.y;
        const TPoint top = down ? a : b;
        const TPoint bottom = down ? b : a;
        edges_.push_back({top.x, top.y, bottom.y, (bottom.x - top.x) / (bottom.y - top.y), down ? 1 : -1});
    }
}

// Adds the span's coverage, one sample line of it, to the row's cells: each cell holds how much
// the coverage changes from the pixel before, so that a span costs four additions however long.
void TFiller::Span(std::int32_t from, std::int32_t to, int weight)
{
    if (to <= from)
        return;
    const std::int32_t a = from >> 8;
    const std::int32_t fa = from & 255;
    const std::int32_t b = to >> 8;
    const std::int32_t fb = to & 255;
    cells_[std::size_t(a)] += (256 - fa) * weight;
    cells_[std::size_t(a) + 1] += fa * weight;
    cells_[std::size_t(b)] -= (256 - fb) * weight;
    cells_[std::size_t(b) + 1] -= fb * weight;
    touchedLeft_ = std::min(touchedLeft_, a);
    touchedRight_ = std::max(touchedRight_, b + 1);
}

void TFiller::Blend(TImage& image, int row, TColor colour)
{
    std::int32_t coverage = 0;
    const int right = std::min(touchedRight_, image.width - 1);
    std::uint8_t* pixel =
        image.rgb.data() + (std::size_t(row) * std::size_t(image.width) + std::size_t(touchedLeft_)) * 3;
    for (int x = touchedLeft_; x <= right; ++x, pixel += 3) {
        coverage += cells_[std::size_t(x)];
        const int alpha = (std::clamp(coverage, 0, full) * colour.a + full / 2) / full;
        if (alpha == 255) {
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
        } else if (alpha > 0) {
            pixel[0] = std::uint8_t((colour.r * alpha + pixel[0] * (255 - alpha) + 127) / 255);
            pixel[1] = std::uint8_t((colour.g * alpha + pixel[1] * (255 - alpha) + 127) / 255);
            pixel[2] = std::uint8_t((colour.b * alpha + pixel[2] * (255 - alpha) + 127) / 255);
        }
    }
    std::fill(cells_.begin() + touchedLeft_, cells_.begin() + touchedRight_ + 1, 0);
    touchedLeft_ = image.width;
    touchedRight_ = -1;
}

bool TFiller::Uniform(int row, std::size_t next) const
{
    if (next < edges_.size() && edges_[next].y0 < row + 1)
        return false;
    return std::all_of(active_.begin(), active_.end(), [&](std::size_t e) {
        return edges_[e].slope == 0 && edges_[e].y0 <= row && edges_[e].y1 >= row + 1;
    });
}

void TFiller::Line(double y, int weight, std::int64_t widest)
{
    crossings_.clear();
    for (std::size_t e : active_) {
        const TEdge& edge = edges_[e];
        const double x = edge.x0 + (y - edge.y0) * edge.slope;
        const std::int64_t at = std::int64_t(std::floor(x * 256 + 0.5));
        crossings_.push_back({std::int32_t(std::clamp<std::int64_t>(at, 0, widest)), edge.winding, e});
    }
    // The edges come in the order they crossed the line before, so they are nearly in order
    // already: sorted by insertion, in about one pass. Edges cross each other seldom in a picture.
    for (std::size_t i = 1; i < crossings_.size(); ++i)
        for (std::size_t k = i; k > 0 && crossings_[k].x < crossings_[k - 1].x; --k)
            std::swap(crossings_[k], crossings_[k - 1]);
    int winding = 0;
    std::int32_t from = 0;
    for (std::size_t i = 0; i < crossings_.size(); ++i) {
        active_[i] = crossings_[i].edge;
        if (winding == 0)
            from = crossings_[i].x;
        winding += crossings_[i].winding;
        if (winding == 0)
            Span(from, crossings_[i].x, weight);
    }
}

void TFiller::Fill(TImage& image, TColor colour)
{
    if (edges_.empty() || colour.a == 0 || image.width <= 0 || image.height <= 0) {
        edges_.clear();
        return;
    }
    std::sort(edges_.begin(), edges_.end(),
              [](const TEdge& a, const TEdge& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0; });
    double lowest = edges_.front().y1;
    for (const TEdge& edge : edges_)
        lowest = std::max(lowest, edge.y1);
    const int top = std::max(0, int(std::floor(edges_.front().y0)));
    const int bottom = std::min(image.height, int(std::ceil(lowest)));
    cells_.assign(std::size_t(image.width) + 2, 0);
    touchedLeft_ = image.width;
    touchedRight_ = -1;
    const std::int64_t widest = std::int64_t(image.width) * 256;
    std::size_t next = 0;
    active_.clear();
    for (int row = top; row < bottom; ++row) {
        for (int line = 0; line < samples; ++line) {
            const double y = row + (line + 0.5) / samples;
            while (next < edges_.size() && edges_[next].y0 <= y)
                active_.push_back(next++);
            std::erase_if(active_, [&](std::size_t e) { return edges_[e].y1 <= y; });
            if (line == 0 && Uniform(row, next)) {
                Line(y, samples, widest); // the row's lines all alike: one for all
                break;
            }
            Line(y, 1, widest);
        }
        if (touchedRight_ >= 0)
            Blend(image, row, colour);
    }
    edges_.clear();
}

} // namespace draw
