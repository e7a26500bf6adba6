#include "runner/draw/raster.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "runner/draw/face.h"
#include "runner/draw/filler.h"
#include "runner/draw/stroke.h"
#include "runner/draw/utf8.h"

namespace draw {

namespace {

    constexpr int largestScale = 16;
    constexpr double largestSide = 1 << 15; // pixels
    // Glyphs are placed to a quarter of a pixel, so that the few positions each is drawn at can be
    // kept and drawn again.
    constexpr int glyphSteps = 4;

    int Side(double units, int scale)
    {
        if (!(units > 0))
            return 0;
        return int(std::ceil(std::min(units * scale, largestSide)));
    }

    TPoint Scaled(TPoint point, double scale)
    {
        return {point.x * scale, point.y * scale};
    }

    // A pen position split into its whole pixel and its quarter steps past it.
    std::pair<int, int> Placed(double at)
    {
        const double whole = std::floor(at);
        int steps = int(std::floor((at - whole) * glyphSteps + 0.5));
        return {int(whole) + steps / glyphSteps, steps % glyphSteps};
    }

    class TPainter {
    public:
        TPainter(TImage& image, int scale) : image_(image), scale_(scale) {}

        void operator()(const TRectItem& item)
        {
            TPath path;
            path.Rect(item.rect);
            for (const TPath::TContour& contour : path.Contours())
                filler_.Add(ScaledPoints(contour.points));
            filler_.Fill(image_, item.fill);
        }

        void operator()(const TPathItem& item)
        {
            if (item.filled) {
                for (const TPath::TContour& contour : item.path.Contours())
                    filler_.Add(ScaledPoints(contour.points));
                filler_.Fill(image_, item.fill);
            }
            if (item.stroked) {
                TStroke stroke = item.stroke;
                stroke.width *= scale_;
                for (double& dash : stroke.dashes)
                    dash *= scale_;
                for (const TPath::TContour& contour : item.path.Contours())
                    for (const std::vector<TPoint>& polygon :
                         StrokeOutline({ScaledPoints(contour.points), contour.closed}, stroke))
                        filler_.Add(polygon);
                filler_.Fill(image_, stroke.colour);
            }
        }

        void operator()(const TTextItem& item)
        {
            const TFace& face = TFace::Of(item.font.bold);
            const double pixels = item.font.pixels * scale_;
            if (!(pixels > 0 && pixels < 1000) || item.colour.a == 0)
                return;
            const double x0 = item.at.x * scale_;
            const auto [y, dy] = Placed(item.at.y * scale_);
            if (!(std::abs(x0) < largestSide && std::abs(double(y)) < largestSide))
                return;
            std::int64_t units = 0;
            for (std::size_t at = 0; at < item.text.size();) {
                const int glyph = face.Glyph(NextCodePoint(item.text, at));
                const auto [x, dx] = Placed(x0 + double(units) * pixels / face.UnitsPerEm());
                units += face.Advance(glyph);
                Blit(Glyph(item.font.bold, pixels, glyph, dx, dy), x, y, item.colour);
            }
        }

        void operator()(const TGroupStart&) {}
        void operator()(const TGroupEnd&) {}

    private:
        std::vector<TPoint> ScaledPoints(const std::vector<TPoint>& points) const
        {
            std::vector<TPoint> scaled;
            scaled.reserve(points.size());
            for (const TPoint& point : points)
                scaled.push_back(Scaled(point, scale_));
            return scaled;
        }

        const TGlyphBitmap& Glyph(bool bold, double pixels, int glyph, int dx, int dy)
        {
            const auto key = std::make_tuple(bold, std::llround(pixels * 64), glyph, dx, dy);
            auto found = glyphs_.find(key);
            if (found == glyphs_.end())
                found = glyphs_
                            .emplace(
                                key,
                                TFace::Of(bold).Render(glyph, pixels, double(dx) / glyphSteps, double(dy) / glyphSteps))
                            .first;
            return found->second;
        }

        void Blit(const TGlyphBitmap& glyph, int x, int y, TColor colour)
        {
            for (int row = 0; row < glyph.height; ++row) {
                const int iy = y + glyph.top + row;
                if (iy < 0 || iy >= image_.height)
                    continue;
                for (int column = 0; column < glyph.width; ++column) {
                    const int ix = x + glyph.left + column;
                    if (ix < 0 || ix >= image_.width)
                        continue;
                    const int cover = glyph.coverage[std::size_t(row) * std::size_t(glyph.width) + std::size_t(column)];
                    const int alpha = (cover * colour.a + 127) / 255;
                    if (alpha == 0)
                        continue;
                    std::uint8_t* pixel =
                        image_.rgb.data() + (std::size_t(iy) * std::size_t(image_.width) + std::size_t(ix)) * 3;
                    pixel[0] = std::uint8_t((colour.r * alpha + pixel[0] * (255 - alpha) + 127) / 255);
                    pixel[1] = std::uint8_t((colour.g * alpha + pixel[1] * (255 - alpha) + 127) / 255);
                    pixel[2] = std::uint8_t((colour.b * alpha + pixel[2] * (255 - alpha) + 127) / 255);
                }
            }
        }

        TImage& image_;
        double scale_;
        TFiller filler_;
        std::map<std::tuple<bool, long long, int, int, int>, TGlyphBitmap> glyphs_;
    };

} // namespace

TColor TImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    const std::uint8_t* pixel = rgb.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return {pixel[0], pixel[1], pixel[2], 255};
}

TImage Rasterise(const TDrawing& drawing, int scale)
{
    scale = std::clamp(scale, 1, largestScale);
    TImage image;
    image.width = Side(drawing.Width(), scale);
    image.height = Side(drawing.Height(), scale);
    image.rgb.assign(std::size_t(image.width) * std::size_t(image.height) * 3, 255);
    TPainter painter(image, scale);
    for (const TItem& item : drawing.Items())
        std::visit(painter, item);
    return image;
}

} // namespace draw
