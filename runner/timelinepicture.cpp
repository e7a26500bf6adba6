/*
 * Draws the whole timeline picture from one record, back to front. PaintTimeline builds one time
 * scale and one IR axis and hands them to the painters, so that the plot, the bands, the axis and
 * the marks line up. The bands fill their boxes at once but only collect their names in a shared
 * list, which is written after the marks have drawn the failures' lines. The helpers change the
 * painter's font and pen as they go, so each step sets what it needs before it writes.
 */
#include "runner/timelinepicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>
#include <span>

#include "runner/timelineaxis.h"
#include "runner/timelinecolumns.h"
#include "runner/timelineir.h"
#include "runner/timelinelayout.h"
#include "runner/timelinemarks.h"

using namespace timeline;

namespace {

// Fills that differ in lightness from their neighbours in the list, so that they are told apart
// in grey too; the names written on them carry the meaning anyway.
constexpr QRgb behaviourFills[] = {0xa50f15, 0xd9731a, 0xa6d96a, 0x5e3c99, 0x92c5de};
constexpr QRgb motorFills[] = {0x3f007d, 0x9ecae1, 0x756bb1, 0x41b6c4, 0x525252};
// For negative values, which Name writes as "none".
constexpr QRgb noneFill = 0xf0f0f0;
constexpr QRgb bumperOnFill = 0x404040;
constexpr QRgb batteryFills[] = {0xf3edd2, 0xe4d9a8}; // alternate, so that each change shows
constexpr QRgb stoppedFill = 0xb4b4b4;

// White on dark fills, ink on light ones: the bumper's 0x404040 has grey 64 and gets white, the
// stopped timer's 0xb4b4b4 has grey 180 and gets ink.
QColor TextOn(const QColor& fill)
{
    return qGray(fill.rgb()) < 128 ? QColor(Qt::white) : QColor(ink);
}

// Writes the text centred in the box if it fits, shortened if at least a few letters do.
void Label(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour)
{
    // Measured in the font the painter has now, so the caller must set the labels' font first.
    const QFontMetricsF metrics(painter.font());
    // Leaves three pixels free on either side of the centred text.
    const double room = box.width() - 6;
    QString shown = text;
    if (metrics.horizontalAdvance(text) > room) {
        // Qt gives a single character back whole, however little room there is: measure again.
        shown = metrics.elidedText(text, Qt::ElideRight, room);
        if (shown.size() < 4 || metrics.horizontalAdvance(shown) > room)
            return;
    }
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, shown);
}

// A value without a name still shows: with three names, 1 gives the second, 5 gives "5" and -1
// gives "none".
QString Name(const std::vector<std::string>& names, int value)
{
    if (value < 0)
        return QStringLiteral("none");
    if (value < int(names.size()))
        return QString::fromStdString(names[value]);
    return QString::number(value);
}

QString OnOff(int on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString RunningStopped(int running)
{
    return running ? QStringLiteral("running") : QStringLiteral("stopped");
}

// Values beyond the list wrap round: with five fills, 7 takes the one at index 2. Negative values
// are caught before the cast to an unsigned type would turn them into huge ones.
QColor Fill(std::span<const QRgb> fills, int value)
{
    return value < 0 ? QColor(noneFill) : QColor(fills[std::size_t(value) % fills.size()]);
}

// What a row's look function answers for one stretch. The colour of the text is not part of it:
// PaintBand derives that from the fill with TextOn.
struct TLook {
    QColor fill;
    QString text;
};

// A name to write over a band once everything else is drawn, so that it stays readable where a
// failed step's line crosses it.
struct TBandLabel {
    QRectF box;
    QString text;
    QColor colour;
};

// A strip of stretches, each filled and labelled as look(value, its index) says. Stretches of one
// colour are filled as one shape, so a long run of alternating values costs a few shapes.
template <class Look>
void PaintBand(QPainter& painter, const TRow& row, const TSteps& steps, const TTimeScale& scale, Look look,
               std::vector<TBandLabel>& labels)
{
    // One path per colour. Stretches do not overlap, so the order in which the colours are filled
    // makes no difference.
    std::map<QRgb, QPainterPath> fills;
    const std::vector<TStretch> stretches = Stretches(steps, scale);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const TStretch& stretch = stretches[i];
        if (stretch.x1 <= stretch.x0)
            continue; // a change at the very end: the end column shows it
        // The index counts the merged stretches, not the recorded steps, so fills chosen by its
        // parity still alternate when short-lived values were dropped.
        const TLook shown = look(stretch.value, i);
        const QRectF box(stretch.x0, row.top, stretch.x1 - stretch.x0, row.height);
        fills[shown.fill.rgb()].addRect(box);
        labels.push_back({box, shown.text, TextOn(shown.fill)});
    }
    for (const auto& [colour, shape] : fills)
        painter.fillPath(shape, QColor(colour));
    // Drawn after the fills, which would otherwise cover it, and across the full plot even when
    // the row has no steps.
    Frame(painter, QRectF(plotLeft, row.top, plotRight - plotLeft, row.height));
}

void PaintTitle(QPainter& painter, const TTimelineRecord& record, const std::string& title)
{
    painter.setFont(Font(12, true));
    QString failed;
    if (record.failures > 0)
        failed = record.failures == 1 ? QStringLiteral("1 failed step")
                                      : QStringLiteral("%1 failed steps").arg(record.failures);
    // The count is measured first, in its own font, because the title gets only the width it
    // leaves. Without failures the text is empty and takes no width.
    const double failedWidth = QFontMetricsF(painter.font()).horizontalAdvance(failed);
    painter.setPen(QColor(failureInk));
    painter.drawText(QPointF(TimelineWidth - 10 - failedWidth, titleBaseline), failed);

    painter.setFont(Font(16, true));
    painter.setPen(QColor(ink));
    // Ten pixels of right margin and ten between the title and the count.
    const double room = TimelineWidth - 20 - labelLeft - failedWidth;
    painter.drawText(QPointF(labelLeft, titleBaseline),
                     QFontMetricsF(painter.font()).elidedText(QString::fromStdString(title), Qt::ElideRight, room));
}

void PaintRowNames(QPainter& painter)
{
    painter.setFont(Font(12, true));
    painter.setPen(QColor(ink));
    const auto name = [&painter](double middle, const QString& text) {
        painter.drawText(QRectF(labelLeft, middle - 10, plotLeft - labelLeft, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    };
    name((irTop + irBottom) / 2.0, QStringLiteral("IR"));
    name(bumperRow.Middle(), QStringLiteral("Bumper"));
    name(batteryRow.Middle(), QStringLiteral("Battery"));
    name(timerRow.Middle(), QStringLiteral("Timer"));
    name(behaviourRow.Middle(), QStringLiteral("Behaviour"));
    name(motorRow.Middle(), QStringLiteral("Motor"));
    name(axisTop + 14, QStringLiteral("Time"));
}

// The values standing when the run ended, beside each row.
void PaintEnd(QPainter& painter, const TTimelineRecord& record, const TIrAxis& axis)
{
    if (record.ir.Steps().empty())
        return; // no pass came
    painter.setFont(Font(11));
    painter.setPen(QColor(faintInk));
    painter.drawText(QPointF(endLeft, irTop - 14), QStringLiteral("at end"));

    painter.setFont(Font(12));
    const QFontMetricsF metrics(painter.font());
    // Writes the last recorded value through the given text function, cut to endWidth, which comes
    // to 104 pixels. A row without steps stays blank.
    const auto value = [&](const TSteps& steps, double middle, const QColor& colour, const auto& text) {
        if (steps.Steps().empty())
            return;
        painter.setPen(colour);
        painter.drawText(QRectF(endLeft, middle - 10, endWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text(steps.Steps().back().value), Qt::ElideRight, endWidth));
    };
    const auto number = [](int v) { return QString::number(v); };
    // Stands at the height where the IR line ends rather than at a row's middle. Taking the last
    // step here relies on the check for empty steps above.
    value(record.ir, axis.Y(record.ir.Steps().back().value), QColor(irInk), number);
    value(record.bumper, bumperRow.Middle(), QColor(ink), OnOff);
    value(record.battery, batteryRow.Middle(), QColor(ink), number);
    value(record.timer, timerRow.Middle(), QColor(ink), RunningStopped);
    value(record.behaviour, behaviourRow.Middle(), QColor(ink), [&](int v) { return Name(record.behaviours, v); });
    value(record.motor, motorRow.Middle(), QColor(ink), [&](int v) { return Name(record.motors, v); });
}

} // namespace

void PaintTimeline(QPainter& painter, const TTimelineRecord& record, const std::string& title)
{
    // The span is at least 1000, even for a run that ended at 0, because the scale divides by it.
    // The record must stay alive while the scale is used, since the scale refers to its opened
    // moments.
    const TTimeScale scale(std::max<std::int64_t>(record.latest, 1'000), plotLeft, plotRight, record.opened);
    const TIrAxis axis(record.irScale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, TimelineWidth, TimelineHeight), Qt::white);
    PaintTitle(painter, record, title);
    PaintRowNames(painter);
    PaintIr(painter, record.ir, scale, axis);

    // Filled by all five bands below and written out only after the marks.
    std::vector<TBandLabel> labels;
    PaintBand(
        painter, bumperRow, record.bumper, scale,
        [](int on, std::size_t) {
            return TLook{QColor(on ? bumperOnFill : 0xffffff), OnOff(on)};
        },
        labels);
    PaintBand(
        painter, batteryRow, record.battery, scale,
        [](int battery, std::size_t index) {
            // Coloured by position, not by value: 90, 89, 88 take the first, second and first
            // fill, so neighbouring stretches differ.
            return TLook{QColor(batteryFills[index % 2]), QString::number(battery)};
        },
        labels);
    PaintBand(
        painter, timerRow, record.timer, scale,
        [](int running, std::size_t) {
            // The reverse of the bumper: the resting state is the shaded one, and a running timer
            // stays white.
            return TLook{QColor(running ? 0xffffff : stoppedFill), RunningStopped(running)};
        },
        labels);
    PaintBand(
        painter, behaviourRow, record.behaviour, scale,
        [&](int behaviour, std::size_t) {
            return TLook{Fill(behaviourFills, behaviour), Name(record.behaviours, behaviour)};
        },
        labels);
    PaintBand(
        painter, motorRow, record.motor, scale,
        [&](int motor, std::size_t) {
            return TLook{Fill(motorFills, motor), Name(record.motors, motor)};
        },
        labels);

    PaintTimeAxis(painter, scale, axisTop);
    // Must follow the bands, whose fills would hide the failures' lines running down across the
    // rows.
    PaintMarks(painter, record.marks, scale);
    // The marks' labels left a smaller bold font on the painter, and Label both measures and
    // writes with the current one.
    painter.setFont(Font(12));
    for (const TBandLabel& label : labels)
        Label(painter, label.box, label.text, label.colour);
    PaintEnd(painter, record, axis);
}
