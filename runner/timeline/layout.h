#pragma once
// Where the timeline's parts stand and how they look, shared by the files that draw them.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/draw/drawing.h"
#include "runner/timeline/picture.h"

namespace timeline {

// Left: the rows' names; then the run over time; right: the values standing at the end, which a
// change at the very last moment would otherwise leave unseen.
constexpr int labelLeft = 10;
constexpr int plotLeft = 100;
constexpr int plotRight = TimelineWidth - 124;
constexpr int endLeft = plotRight + 12;
constexpr int endWidth = TimelineWidth - 8 - endLeft;

constexpr int titleBaseline = 24;
constexpr int markerTop = 38; // checks' and failures' marks, their labels on two levels below
constexpr int markerLevel = 14;
constexpr int irTop = 74;
constexpr int irBottom = 214;

struct TRow {
    int top;
    int height;
    double Middle() const { return top + height / 2.0; }
    int Bottom() const { return top + height; }
};
constexpr TRow bumperRow{224, 22};
constexpr TRow batteryRow{252, 22};
constexpr TRow timerRow{280, 22};
constexpr TRow ticksRow{308, 30};
constexpr TRow behaviourRow{344, 32};
constexpr TRow motorRow{382, 32};
constexpr int axisTop = 422;
constexpr int axisBottom = axisTop + 38; // under the slots' labels

constexpr draw::TColor ink = draw::TColor::Rgb(0x202020);
constexpr draw::TColor faintInk = draw::TColor::Rgb(0x707070);
constexpr draw::TColor frameInk = draw::TColor::Rgb(0xc0c0c0);
constexpr draw::TColor gridInk = draw::TColor::Rgb(0xe6e6e6);
constexpr draw::TColor openedFill = draw::TColor::Rgb(0xf3f3f3); // behind an opened moment's slots
constexpr draw::TColor irInk = draw::TColor::Rgb(0x08519c);
constexpr draw::TColor failureInk = draw::TColor::Rgb(0xd7191c);
constexpr draw::TColor passedInk = draw::TColor::Rgb(0x4d8a63); // a check that held: quieter than a failure
constexpr draw::TColor white = draw::TColor::Rgb(0xffffff);

inline draw::TFont Font(double pixels, bool bold = false)
{
    return draw::TFont{TimelineFontFamily, pixels, bold};
}

// A hairline just inside the box, on whole pixels, so that it stays sharp.
inline void Frame(draw::TDrawing& drawing, const draw::TRect& box)
{
    draw::TPath path;
    path.Rect({box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1});
    drawing.Stroke(path, draw::TStroke(frameInk, 1));
}

// The characters of a UTF-8 text.
inline std::size_t Letters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Labels written along one line, none closer than `gap` to another.
class TLabelLine {
public:
    explicit TLabelLine(double gap) : gap_(gap) {}

    bool Free(double left, double right) const
    {
        return std::none_of(taken_.begin(), taken_.end(),
                            [&](const auto& t) { return left < t.second + gap_ && t.first < right + gap_; });
    }
    void Take(double left, double right) { taken_.emplace_back(left, right); }
    // Gives back what Take took.
    void Give(double left, double right)
    {
        const auto found = std::find(taken_.begin(), taken_.end(), std::make_pair(left, right));
        if (found != taken_.end())
            taken_.erase(found);
    }

private:
    double gap_;
    std::vector<std::pair<double, double>> taken_;
};

} // namespace timeline
