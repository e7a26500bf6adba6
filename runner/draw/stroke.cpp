#include "runner/draw/stroke.h"

#include <cmath>

namespace draw {

namespace {

    using TPolygon = std::vector<TPoint>;

    constexpr double miterLimit = 4;
    // A dash pattern that would cut a line into more pieces than this draws it whole.
    constexpr double mostDashes = 100'000;

    struct TPiece {
        std::vector<TPoint> points;
        bool closed;
    };

    double Distance(TPoint a, TPoint b)
    {
        return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    }

    TPoint Along(TPoint a, TPoint b, double part)
    {
        return {a.x + (b.x - a.x) * part, a.y + (b.y - a.y) * part};
    }

    // The contour without repeated points, which have no direction.
    std::vector<TPoint> Distinct(const TPath::TContour& contour)
    {
        std::vector<TPoint> points;
        for (const TPoint& point : contour.points)
            if (points.empty() || !(points.back() == point))
                points.push_back(point);
        if (contour.closed && points.size() > 1 && points.front() == points.back())
            points.pop_back();
        return points;
    }

    double Length(const std::vector<TPoint>& points, bool closed)
    {
        double length = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            length += Distance(points[i - 1], points[i]);
        return closed ? length + Distance(points.back(), points.front()) : length;
    }

    // Whether the pattern cuts the line in pieces: lengths finite and not negative, not all of them
    // zero, and not so short against the line that the pieces would be countless.
    bool Cuts(const std::vector<double>& dashes, double length)
    {
        double period = 0;
        for (double dash : dashes) {
            if (!(dash >= 0) || !std::isfinite(dash))
                return false;
            period += dash;
        }
        return !dashes.empty() && period > 0 && length / period <= mostDashes;
    }

    // Walks the dashes along the line, segment by segment, a piece for each length drawn.
    class TDasher {
    public:
        explicit TDasher(const std::vector<double>& dashes) : dashes_(dashes), left_(dashes.front()) {}

        void Segment(TPoint a, TPoint b)
        {
            const double length = Distance(a, b);
            double at = 0;
            if (on_ && piece_.empty())
                piece_.push_back(a);
            while (at < length) {
                const double step = std::min(left_, length - at);
                at = step == length - at ? length : at + step;
                left_ -= step;
                if (on_)
                    piece_.push_back(Along(a, b, at / length));
                if (left_ <= 0)
                    Turn(Along(a, b, at / length));
            }
        }

        std::vector<TPiece> Finish()
        {
            if (on_ && piece_.size() > 1)
                pieces_.push_back({piece_, false});
            return std::move(pieces_);
        }

    private:
        // The length under way ends at the point: the next one starts there.
        void Turn(TPoint at)
        {
            if (on_ && piece_.size() > 1)
                pieces_.push_back({piece_, false});
            piece_.clear();
            on_ = !on_;
            dash_ = (dash_ + 1) % dashes_.size();
            left_ = dashes_[dash_];
            if (on_)
                piece_.push_back(at);
        }

        const std::vector<double>& dashes_;
        std::size_t dash_ = 0;
        double left_;
        bool on_ = true;
        std::vector<TPoint> piece_;
        std::vector<TPiece> pieces_;
    };

    // The lengths the dashes draw, as open pieces of the line.
    std::vector<TPiece> Dashed(const std::vector<TPoint>& points, bool closed, const std::vector<double>& dashes)
    {
        if (!Cuts(dashes, Length(points, closed)))
            return {{points, closed}};
        TDasher dasher(dashes);
        for (std::size_t i = 1; i < points.size(); ++i)
            dasher.Segment(points[i - 1], points[i]);
        if (closed)
            dasher.Segment(points.back(), points.front());
        return dasher.Finish();
    }

    // The segment as a quadrilateral half the width to either side, stretched at an end by the
    // half width where a square cap stands.
    void Segment(std::vector<TPolygon>& out, TPoint a, TPoint b, double half, bool capA, bool capB)
    {
        const double length = Distance(a, b);
        const double dx = (b.x - a.x) / length;
        const double dy = (b.y - a.y) / length;
        if (capA)
            a = {a.x - dx * half, a.y - dy * half};
        if (capB)
            b = {b.x + dx * half, b.y + dy * half};
        const double nx = -dy * half;
        const double ny = dx * half;
        out.push_back({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    }

    // Where the line turns at v from the direction of a to that of b: the outer corner filled.
    void Corner(std::vector<TPolygon>& out, TPoint a, TPoint v, TPoint b, double half, TJoin join)
    {
        const double l1 = Distance(a, v);
        const double l2 = Distance(v, b);
        const double d1x = (v.x - a.x) / l1;
        const double d1y = (v.y - a.y) / l1;
        const double d2x = (b.x - v.x) / l2;
        const double d2y = (b.y - v.y) / l2;
        const double cross = d1x * d2y - d1y * d2x;
        const double dot = d1x * d2x + d1y * d2y;
        if (cross == 0 && dot > 0)
            return; // straight on
        // The outer side is the one the line turns away from.
        const double side = cross > 0 ? -half : half;
        const TPoint p1{v.x - d1y * side, v.y + d1x * side};
        const TPoint p2{v.x - d2y * side, v.y + d2x * side};
        // The miter's length against the half width is sqrt(2 / (1 + dot)).
        if (join == TJoin::Bevel || 1 + dot <= 2 / (miterLimit * miterLimit)) {
            out.push_back({v, p1, p2});
            return;
        }
        const double reach = 1 / (1 + dot);
        const TPoint miter{v.x + (p1.x - v.x + p2.x - v.x) * reach, v.y + (p1.y - v.y + p2.y - v.y) * reach};
        out.push_back({v, p1, miter, p2});
    }

    void Outline(std::vector<TPolygon>& out, const TPiece& piece, const TStroke& stroke, double half)
    {
        const std::vector<TPoint>& p = piece.points;
        const std::size_t n = p.size();
        if (n < 2)
            return;
        const bool caps = stroke.cap == TCap::Square && !piece.closed;
        const std::size_t segments = piece.closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i)
            Segment(out, p[i], p[(i + 1) % n], half, caps && i == 0, caps && i + 1 == segments);
        for (std::size_t i = piece.closed ? 0 : 1; i < (piece.closed ? n : n - 1); ++i)
            Corner(out, p[(i + n - 1) % n], p[i], p[(i + 1) % n], half, stroke.join);
    }

} // namespace

std::vector<std::vector<TPoint>> StrokeOutline(const TPath::TContour& contour, const TStroke& stroke)
{
    std::vector<TPolygon> out;
    const double half = stroke.width / 2;
    if (!(half > 0) || !std::isfinite(half))
        return out;
    const std::vector<TPoint> points = Distinct(contour);
    if (points.size() < 2)
        return out;
    for (const TPiece& piece : Dashed(points, contour.closed && points.size() > 2, stroke.dashes))
        Outline(out, piece, stroke, half);
    return out;
}

} // namespace draw
