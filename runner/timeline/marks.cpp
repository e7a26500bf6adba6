#include "runner/timeline/marks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runner/draw/font.h"
#include "runner/timeline/columns.h"
#include "runner/timeline/layout.h"

using namespace timeline;

namespace {

// Marks at one place stand side by side, this far apart, as many as the room there holds.
constexpr double markPitch = 8;
constexpr double pointRoom = 5 * markPitch; // at a moment that was not opened
// Lines a label names at most, when it has room for them all; marks it reads to find them.
constexpr std::size_t namedLines = 6;
constexpr std::size_t readMarks = 64;

// The marks that fall on one column: one place, or moments too close to draw apart.
struct TGroup {
    double x;
    std::size_t first;
    std::size_t end;
    bool failed;
    bool inSlot;
};

std::vector<TGroup> Groups(const std::vector<TMark>& marks, const TTimeScale& scale)
{
    std::vector<TGroup> groups;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double x = scale.Middle(marks[i].at);
        if (!groups.empty() && std::lround(groups.back().x) == std::lround(x)) {
            groups.back().end = i + 1;
            groups.back().failed = groups.back().failed || marks[i].failed;
            continue;
        }
        groups.push_back({x, i, i + 1, marks[i].failed, std::lround(scale.X(marks[i].at)) != std::lround(x)});
    }
    return groups;
}

// "lines 4, 6, 8 +3": the first few lines of the marks from `first` to `end`, each named once,
// and how many marks are left. Only the first marks are read, so that a label costs the same
// however many marks it stands for.
std::string LinesNamed(const std::vector<TMark>& marks, std::size_t first, std::size_t end, std::size_t named)
{
    std::vector<int> lines;
    std::size_t at = first;
    for (; at < end && lines.size() < named && at - first < readMarks; ++at)
        if (std::find(lines.begin(), lines.end(), marks[at].line) == lines.end())
            lines.push_back(marks[at].line);
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? ", " : "") + std::to_string(lines[i]);
    if (end > at)
        text += " +" + std::to_string(end - at);
    return text;
}

// The marks and the failures' lines. Each place's marks take their own room, but no further than
// halfway to the neighbouring places', so that they never overlap; a place too close to its
// neighbours for that shows one mark. All the lines are one shape, and the marks of each kind one.
void DrawSigns(draw::TDrawing& drawing, const std::vector<TMark>& marks, const std::vector<TGroup>& groups,
               const TTimeScale& scale)
{
    draw::TPath failureLines;
    draw::TPath failed;
    draw::TPath held;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const TGroup& group = groups[g];
        if (group.failed) {
            failureLines.MoveTo({group.x, double(irTop)});
            failureLines.LineTo({group.x, double(axisTop)});
        }
        double room = group.inSlot ? scale.SlotWidth() - 2 : pointRoom;
        if (g > 0)
            room = std::min(room, group.x - groups[g - 1].x);
        if (g + 1 < groups.size())
            room = std::min(room, groups[g + 1].x - group.x);
        const std::size_t shown =
            std::min(group.end - group.first, std::max<std::size_t>(1, std::size_t(room / markPitch)));
        for (std::size_t i = 0; i < shown; ++i) {
            const double x =
                std::clamp(group.x + (double(i) - double(shown - 1) / 2) * markPitch, plotLeft + 3.5, plotRight - 3.5);
            (marks[group.first + i].failed ? failed : held)
                .Polygon({{x - 3.5, markerTop - 6.0}, {x + 3.5, markerTop - 6.0}, {x, markerTop + 1.0}});
        }
    }
    drawing.Stroke(std::move(failureLines), draw::TStroke(failureInk, 1.5));
    drawing.Fill(std::move(held), passedInk);
    drawing.Fill(std::move(failed), failureInk);
}

// A label for neighbouring groups of one kind, from `first` to `end` among them.
struct TCluster {
    TCluster(std::size_t first, std::size_t end) : first(first), end(end) {}

    std::size_t first;
    std::size_t end;
    int level = -1; // where it is written; -1 while it has no place
    double left = 0;
    double right = 0;
    std::string text;
};

// Labels on two levels under their marks, the failures' first. A label that finds no room is
// joined with its kind's label before it (or, for the first, with the next), and the two are
// written as one over both: so crowded marks keep their lines.
class TLabels {
public:
    TLabels(const std::vector<TMark>& marks, const std::vector<TGroup>& groups) : marks_(marks), groups_(groups) {}

    void Draw(draw::TDrawing& drawing)
    {
        for (bool failed : {true, false}) {
            std::vector<std::size_t> kind;
            for (std::size_t g = 0; g < groups_.size(); ++g)
                if (groups_[g].failed == failed)
                    kind.push_back(g);
            for (const TCluster& cluster : Place(kind))
                drawing.Text({cluster.left, markerTop + 12.0 + cluster.level * markerLevel}, cluster.text, font_,
                             failed ? failureInk : passedInk);
        }
    }

private:
    // The groups of one kind, in x order, as placed labels.
    std::vector<TCluster> Place(const std::vector<std::size_t>& kind)
    {
        std::vector<TCluster> placed;
        TCluster pending{0, 0};
        for (std::size_t k = 0; k < kind.size(); ++k) {
            pending = pending.end > pending.first ? TCluster{pending.first, k + 1} : TCluster{k, k + 1};
            while (!Fit(pending, kind) && !placed.empty()) {
                Release(placed.back());
                pending = TCluster{placed.back().first, pending.end};
                placed.pop_back();
            }
            if (pending.level >= 0) {
                placed.push_back(pending);
                pending = TCluster{0, 0};
            }
        }
        return placed;
    }

    // Finds the cluster a place on either level, naming as many of its lines as fit.
    bool Fit(TCluster& cluster, const std::vector<std::size_t>& kind)
    {
        const TGroup& first = groups_[kind[cluster.first]];
        const TGroup& last = groups_[kind[cluster.end - 1]];
        const double middle = (first.x + last.x) / 2;
        for (std::size_t named : {namedLines, std::size_t(3), std::size_t(1)}) {
            const std::string text = LinesNamed(marks_, first.first, last.end, named);
            const double width = draw::TextWidth(text, font_);
            const double left = std::clamp(middle - width / 2, double(plotLeft), plotRight - width);
            for (int level = 0; level < 2; ++level)
                if (levels_[level].Free(left, left + width)) {
                    levels_[level].Take(left, left + width);
                    cluster.level = level;
                    cluster.left = left;
                    cluster.right = left + width;
                    cluster.text = text;
                    return true;
                }
        }
        return false;
    }

    void Release(const TCluster& cluster) { levels_[cluster.level].Give(cluster.left, cluster.right); }

    const std::vector<TMark>& marks_;
    const std::vector<TGroup>& groups_;
    const draw::TFont font_ = Font(11, true);
    TLabelLine levels_[2] = {TLabelLine(8), TLabelLine(8)};
};

} // namespace

void DrawMarks(draw::TDrawing& drawing, const std::vector<TMark>& marks, const TTimeScale& scale)
{
    const std::vector<TGroup> groups = Groups(marks, scale);
    DrawSigns(drawing, marks, groups, scale);
    TLabels(marks, groups).Draw(drawing);
}
