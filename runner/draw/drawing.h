#pragma once
// A picture as a list of what to draw, in order, in its own units: filled rectangles, paths of
// straight lines filled and stroked (with width, caps, joins and dashes), text in the built-in
// face, and groups that carry a title (a browser shows it when the pointer rests on the group).
// One drawing is written as SVG (svg.h) and rasterised to PNG (png.h), so both show the same.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runner/draw/font.h"

namespace draw {

struct TColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255; // 0 clear, 255 opaque

    // From 0xRRGGBB, opaque.
    static constexpr TColor Rgb(std::uint32_t rgb)
    {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
    }
    // From 0xAARRGGBB.
    static constexpr TColor Argb(std::uint32_t argb)
    {
        return {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
    }
    // 0 black to 255 white, as the eye weighs the three.
    constexpr int Lightness() const { return (r * 11 + g * 16 + b * 5) / 32; }
    friend bool operator==(const TColor&, const TColor&) = default;
};

struct TPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
};

enum class TCap { Butt, Square };
enum class TJoin { Miter, Bevel }; // a miter longer than 4 half widths is bevelled, as in SVG

struct TStroke {
    TStroke() = default;
    TStroke(TColor colour, double width, std::vector<double> dashes = {}, TCap cap = TCap::Butt,
            TJoin join = TJoin::Miter)
        : colour(colour),
          width(width),
          dashes(std::move(dashes)),
          cap(cap),
          join(join)
    {
    }

    TColor colour;
    double width = 1;
    std::vector<double> dashes; // lengths drawn and left out in turn, in the picture's units
    TCap cap = TCap::Butt;
    TJoin join = TJoin::Miter;
};

// Outlines of straight lines: contours, each open or closed.
class TPath {
public:
    struct TContour {
        std::vector<TPoint> points;
        bool closed = false;
    };

    TPath& MoveTo(TPoint at);
    // From the last point; from the origin when the path is empty.
    TPath& LineTo(TPoint to);
    TPath& Close();
    TPath& Rect(const TRect& rect);
    TPath& Polygon(std::vector<TPoint> points);

    bool Empty() const { return contours_.empty(); }
    // Where the last contour ends; the origin when there is none.
    TPoint Current() const;
    const std::vector<TContour>& Contours() const { return contours_; }

private:
    std::vector<TContour> contours_;
};

enum class TAlign { Left, Centre, Right };
enum class TVAlign { Top, Middle };

struct TRectItem {
    TRect rect;
    TColor fill;
};

struct TPathItem {
    TPath path;
    bool filled = false;
    TColor fill;
    bool stroked = false;
    TStroke stroke;
};

// Text placed from its baseline's left end.
struct TTextItem {
    TPoint at;
    std::string text; // clean UTF-8 (see CleanText)
    TFont font;
    TColor colour;
};

struct TGroupStart {
    std::string title; // clean UTF-8; none when empty
};

struct TGroupEnd {};

using TItem = std::variant<TRectItem, TPathItem, TTextItem, TGroupStart, TGroupEnd>;

class TDrawing {
public:
    TDrawing(double width, double height);

    double Width() const { return width_; }
    double Height() const { return height_; }

    void FillRect(const TRect& rect, TColor colour);
    void Line(TPoint from, TPoint to, const TStroke& stroke);
    void Polyline(std::vector<TPoint> points, const TStroke& stroke);
    void Fill(TPath path, TColor colour);
    void Stroke(TPath path, const TStroke& stroke);
    void FillAndStroke(TPath path, TColor fill, const TStroke& stroke);
    // Text from the left end of its baseline. Any bytes are taken: what is no UTF-8 and control
    // characters are shown as U+FFFD.
    void Text(TPoint baseline, std::string_view text, const TFont& font, TColor colour);
    // Text aligned in the box by its advance and its face's line: it may run out of the box.
    void Text(const TRect& box, TAlign align, TVAlign valign, std::string_view text, const TFont& font, TColor colour);
    // What is drawn until the matching EndGroup carries the title. Groups nest; an EndGroup
    // without a group open is left out, and groups left open end with the drawing.
    void BeginGroup(std::string_view title);
    void EndGroup();

    const std::vector<TItem>& Items() const { return items_; }

private:
    double width_;
    double height_;
    std::vector<TItem> items_;
    int open_ = 0;
};

} // namespace draw
