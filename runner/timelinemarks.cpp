#include "runner/timelinemarks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "runner/timelinecolumns.h"
#include "runner/timelinelayout.h"

using namespace timeline;

namespace {

// Marks at one place stand side by side, this far apart, as many as the room there holds.
constexpr double markPitch = 8;
constexpr double pointRoom = 5 * markPitch; // at a moment that was not opened
// Lines a label names at most, when it has room for them all.
constexpr std::size_t namedLines = 6;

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

// "lines 4, 6, 8", naming the first few of them and counting the rest.
QString LinesNamed(const std::vector<TMark>& marks, const TGroup& group, std::size_t named)
{
    const std::size_t count = group.end - group.first;
    if (count == 1)
        return QStringLiteral("line %1").arg(marks[group.first].line);
    named = std::min(named, count);
    QString text = named == 1 ? QStringLiteral("line ") : QStringLiteral("lines ");
    for (std::size_t i = 0; i < named; ++i)
        text += (i ? QStringLiteral(", ") : QString()) + QString::number(marks[group.first + i].line);
    if (count > named)
        text += QStringLiteral(" +%1").arg(count - named);
    return text;
}

// What a group is labelled with, longest first: up to six of its lines named, three, one.
std::vector<QString> Labels(const std::vector<TMark>& marks, const TGroup& group)
{
    return {LinesNamed(marks, group, namedLines), LinesNamed(marks, group, 3), LinesNamed(marks, group, 1)};
}

// The marks and the failures' lines. Each place's marks take their own room, but no further than
// halfway to the neighbouring places', so that they never overlap; a place too close to its
// neighbours for that shows one mark. All the lines are one shape, and the marks of each kind one.
void PaintSigns(QPainter& painter, const std::vector<TMark>& marks, const std::vector<TGroup>& groups,
                const TTimeScale& scale)
{
    QPainterPath failureLines;
    QPainterPath failed;
    QPainterPath held;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const TGroup& group = groups[g];
        if (group.failed) {
            failureLines.moveTo(group.x, irTop);
            failureLines.lineTo(group.x, axisTop);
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
                .addPolygon(QPolygonF({QPointF(x - 3.5, markerTop - 6), QPointF(x + 3.5, markerTop - 6),
                                       QPointF(x, markerTop + 1), QPointF(x - 3.5, markerTop - 6)}));
        }
    }
    painter.strokePath(failureLines, QPen(QColor(failureInk), 1.5));
    painter.fillPath(held, QColor(passedInk));
    painter.fillPath(failed, QColor(failureInk));
}

// Labels on two levels, centred under their marks, the failures' first; a label that finds no
// room is left out, its marks stay.
void PaintLabels(QPainter& painter, const std::vector<TMark>& marks, const std::vector<TGroup>& groups)
{
    std::vector<const TGroup*> order;
    order.reserve(groups.size());
    for (const TGroup& group : groups)
        order.push_back(&group);
    std::stable_partition(order.begin(), order.end(), [](const TGroup* group) { return group->failed; });
    painter.setFont(Font(11, true));
    const QFontMetricsF metrics(painter.font());
    TLabelLine levels[] = {TLabelLine(8), TLabelLine(8)};
    for (const TGroup* group : order) {
        painter.setPen(QColor(group->failed ? failureInk : passedInk));
        const auto place = [&](const QString& text) {
            const double width = metrics.horizontalAdvance(text);
            const double left = std::clamp(group->x - width / 2, double(plotLeft), plotRight - width);
            for (int level = 0; level < 2; ++level)
                if (levels[level].Free(left, left + width)) {
                    levels[level].Take(left, left + width);
                    painter.drawText(QPointF(left, markerTop + 12 + level * markerLevel), text);
                    return true;
                }
            return false;
        };
        for (const QString& text : Labels(marks, *group))
            if (place(text))
                break;
    }
}

} // namespace

void PaintMarks(QPainter& painter, const std::vector<TMark>& marks, const TTimeScale& scale)
{
    const std::vector<TGroup> groups = Groups(marks, scale);
    PaintSigns(painter, marks, groups, scale);
    PaintLabels(painter, marks, groups);
}
