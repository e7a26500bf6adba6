#include "runner/draw/drawing.h"

#include <utility>

#include "runner/draw/utf8.h"

namespace draw {

TPath& TPath::MoveTo(TPoint at)
{
    contours_.push_back({{at}, false});
    return *this;
}

TPath& TPath::LineTo(TPoint to)
{
    if (contours_.empty() || contours_.back().closed)
        contours_.push_back({{Current()}, false});
    contours_.back().points.push_back(to);
    return *this;
}

TPath& TPath::Close()
{
    if (!contours_.empty())
        contours_.back().closed = true;
    return *this;
}

TPath& TPath::Rect(const TRect& rect)
{
    return Polygon({{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}});
}

TPath& TPath::Polygon(std::vector<TPoint> points)
{
    if (!points.empty())
        contours_.push_back({std::move(points), true});
    return *this;
}

TPoint TPath::Current() const
{
    if (contours_.empty())
        return {};
    const TContour& last = contours_.back();
    return last.closed ? last.points.front() : last.points.back();
}

TDrawing::TDrawing(double width, double height) : width_(width), height_(height) {}

void TDrawing::FillRect(const TRect& rect, TColor colour)
{
    items_.push_back(TRectItem{rect, colour});
}

void TDrawing::Line(TPoint from, TPoint to, const TStroke& stroke)
{
    Polyline({from, to}, stroke);
}

void TDrawing::Polyline(std::vector<TPoint> points, const TStroke& stroke)
{
    if (points.size() < 2)
        return;
    TPath path;
    path.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.LineTo(points[i]);
    Stroke(std::move(path), stroke);
}

void TDrawing::Fill(TPath path, TColor colour)
{
    if (!path.Empty())
        items_.push_back(TPathItem{std::move(path), true, colour, false, {}});
}

void TDrawing::Stroke(TPath path, const TStroke& stroke)
{
    if (!path.Empty())
        items_.push_back(TPathItem{std::move(path), false, {}, true, stroke});
}

void TDrawing::FillAndStroke(TPath path, TColor fill, const TStroke& stroke)
{
    if (!path.Empty())
        items_.push_back(TPathItem{std::move(path), true, fill, true, stroke});
}

void TDrawing::Text(TPoint baseline, std::string_view text, const TFont& font, TColor colour)
{
    if (!text.empty())
        items_.push_back(TTextItem{baseline, CleanText(text), font, colour});
}

void TDrawing::Text(const TRect& box, TAlign align, TVAlign valign, std::string_view text, const TFont& font,
                    TColor colour)
{
    const std::string clean = CleanText(text);
    double x = box.x;
    if (align != TAlign::Left) {
        const double room = box.width - TextWidth(clean, font);
        x += align == TAlign::Centre ? room / 2 : room;
    }
    const double ascent = Ascent(font);
    const double y =
        valign == TVAlign::Top ? box.y + ascent : box.y + (box.height - ascent - Descent(font)) / 2 + ascent;
    if (!clean.empty())
        items_.push_back(TTextItem{{x, y}, clean, font, colour});
}

void TDrawing::BeginGroup(std::string_view title)
{
    items_.push_back(TGroupStart{CleanText(title)});
    ++open_;
}

void TDrawing::EndGroup()
{
    if (open_ == 0)
        return;
    items_.push_back(TGroupEnd{});
    --open_;
}

} // namespace draw
