#include "runner/timelinepicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <limits>
#include <map>
#include <span>

#include "controller/arbiter.h"
#include "runner/timelinecolumns.h"
#include "runner/timetext.h"
#include "window/indicators.h"

namespace {

// IR readings below the arbiter's threshold make Collision Avoid fire; the window's bar ends at 255.
constexpr int irThreshold = IR_COLLISION_BELOW;
constexpr int irMax = IrRange.highest;

// Where things stand, in the picture's units. Left: the rows' names; then the run over time;
// right: the values standing at the end, which a change at the very last moment would otherwise
// leave unseen.
constexpr int labelLeft = 10;
constexpr int plotLeft = 100;
constexpr int plotRight = TimelineWidth - 124;
constexpr int endLeft = plotRight + 12;
constexpr int endWidth = TimelineWidth - 8 - endLeft;

constexpr int titleBaseline = 24;
constexpr int markerTop = 34; // failed steps' labels, on two levels above the IR plot
constexpr int markerLevel = 16;
constexpr int irTop = 72;
constexpr int irBottom = 202;
constexpr int axisTop = 348;
// Time ticks at least this far apart, so their labels never touch.
constexpr int tickSpacing = 90;

struct TRow {
    int top;
    int height;
};
constexpr TRow bumperRow{212, 22};
constexpr TRow batteryRow{240, 22};
constexpr TRow behaviourRow{270, 32};
constexpr TRow motorRow{308, 32};

// Fills that differ in lightness from their neighbours in the list, so that they are told apart
// in grey too; the names written on them carry the meaning anyway.
constexpr QRgb behaviourFills[] = {0xa50f15, 0xd9731a, 0xa6d96a, 0x5e3c99, 0x92c5de};
constexpr QRgb motorFills[] = {0x3f007d, 0x9ecae1, 0x756bb1, 0x41b6c4, 0x525252};
constexpr QRgb noneFill = 0xf0f0f0;
constexpr QRgb bumperOnFill = 0x404040;
constexpr QRgb batteryFills[] = {0xf3edd2, 0xe4d9a8}; // alternate, so that each change shows
constexpr QRgb ink = 0x202020;
constexpr QRgb faintInk = 0x707070;
constexpr QRgb frameInk = 0xc0c0c0;
constexpr QRgb gridInk = 0xe6e6e6;
constexpr QRgb irInk = 0x08519c;
constexpr QRgb thresholdInk = 0xd9731a; // Collision Avoid's own colour
constexpr QRgb belowThresholdFill = 0xfdeedd;
constexpr QRgb failureInk = 0xd7191c;

QFont Font(int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(TimelineFontFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QColor TextOn(const QColor& fill)
{
    return qGray(fill.rgb()) < 128 ? QColor(Qt::white) : QColor(ink);
}

double RowMiddle(const TRow& row)
{
    return row.top + row.height / 2.0;
}

double IrY(int value)
{
    return irBottom - (irBottom - irTop) * std::clamp(value, 0, irMax) / double(irMax);
}

// Writes the text centred in the box if it fits, shortened if at least a few letters do.
void Label(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour)
{
    const QFontMetricsF metrics(painter.font());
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

// A hairline just inside the box, on whole pixels, so that it stays sharp.
void Frame(QPainter& painter, const QRectF& box)
{
    painter.setPen(QPen(QColor(frameInk), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

QString Name(const std::vector<std::string>& names, int value)
{
    if (value < 0)
        return QStringLiteral("none");
    if (value < int(names.size()))
        return QString::fromStdString(names[value]);
    return QString::number(value);
}

QColor Fill(std::span<const QRgb> fills, int value)
{
    return value < 0 ? QColor(noneFill) : QColor(fills[std::size_t(value) % fills.size()]);
}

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
    std::map<QRgb, QPainterPath> fills;
    const std::vector<TStretch> stretches = Stretches(steps, scale);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const TStretch& stretch = stretches[i];
        if (stretch.x1 <= stretch.x0)
            continue; // a change at the very end: the end column shows it
        const TLook shown = look(stretch.value, i);
        const QRectF box(stretch.x0, row.top, stretch.x1 - stretch.x0, row.height);
        fills[shown.fill.rgb()].addRect(box);
        labels.push_back({box, shown.text, TextOn(shown.fill)});
    }
    for (const auto& [colour, shape] : fills)
        painter.fillPath(shape, QColor(colour));
    Frame(painter, QRectF(plotLeft, row.top, plotRight - plotLeft, row.height));
}

// The IR reading as a step line. Each column draws what happened in it as one vertical stroke
// from its lowest to its highest value, so a reading that changes every second for a day still
// makes one line of a few thousand points.
QPainterPath IrLine(const TSteps& ir, const TTimeScale& scale)
{
    const std::vector<TColumnRange> columns = ColumnRanges(ir, scale);
    QPainterPath line;
    if (columns.empty())
        return line;
    const auto to = [&line](double x, double y) {
        if (line.currentPosition() != QPointF(x, y))
            line.lineTo(x, y);
    };
    line.moveTo(columns.front().x, IrY(columns.front().last));
    for (const TColumnRange& column : columns) {
        to(column.x, line.currentPosition().y());
        to(column.x, IrY(column.low));
        to(column.x, IrY(column.high));
        to(column.x, IrY(column.last));
    }
    to(plotRight, IrY(columns.back().last));
    return line;
}

// The smallest step a person counts in that keeps the ticks apart: 1, 2 and 5 times a power of ten
// seconds up to 20 s, then 30 s, whole minutes that divide an hour, hours that divide a day, and
// then 2, 5 and 10 times a power of ten days.
std::int64_t TickStep(std::int64_t span)
{
    constexpr std::int64_t steps[] = {
        100,       200,       500,       1'000,      2'000,      5'000,      10'000,
        20'000,    30'000,    60'000,    120'000,    300'000,    600'000,    1'200'000,
        1'800'000, 3'600'000, 7'200'000, 10'800'000, 21'600'000, 43'200'000, 86'400'000,
    };
    const std::int64_t most = (plotRight - plotLeft) / tickSpacing;
    for (std::int64_t step : steps)
        if (span / step <= most)
            return step;
    for (std::int64_t days = 86'400'000;; days *= 10)
        for (std::int64_t times : {2, 5, 10})
            if (span / (days * times) <= most)
                return days * times;
}

// A tick's time in seconds, the unit of the whole axis, with decimals only where needed.
QString TimeLabel(std::int64_t ms)
{
    return QString::fromStdString(SecondsText(ms)) + QStringLiteral(" s");
}

void PaintTitle(QPainter& painter, const TTimelineRecord& record, const std::string& title)
{
    painter.setFont(Font(12, true));
    QString failed;
    if (!record.failures.empty())
        failed = record.failures.size() == 1 ? QStringLiteral("1 failed step")
                                             : QStringLiteral("%1 failed steps").arg(record.failures.size());
    const double failedWidth = QFontMetricsF(painter.font()).horizontalAdvance(failed);
    painter.setPen(QColor(failureInk));
    painter.drawText(QPointF(TimelineWidth - 10 - failedWidth, titleBaseline), failed);

    painter.setFont(Font(16, true));
    painter.setPen(QColor(ink));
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
    name(RowMiddle(bumperRow), QStringLiteral("Bumper"));
    name(RowMiddle(batteryRow), QStringLiteral("Battery"));
    name(RowMiddle(behaviourRow), QStringLiteral("Behaviour"));
    name(RowMiddle(motorRow), QStringLiteral("Motor"));
    name(axisTop + 14, QStringLiteral("Time"));
}

void PaintIr(QPainter& painter, const TSteps& ir, const TTimeScale& scale)
{
    const double width = plotRight - plotLeft;
    // Below the threshold Collision Avoid fires: shaded in its colour, the threshold dashed.
    painter.fillRect(QRectF(plotLeft, IrY(irThreshold), width, irBottom - IrY(irThreshold)),
                     QColor(belowThresholdFill));
    const std::int64_t step = TickStep(scale.Span());
    painter.setPen(QPen(QColor(gridInk), 1));
    for (std::int64_t ms = step; ms < scale.Span(); ms += step)
        painter.drawLine(QLineF(scale.X(ms), irTop, scale.X(ms), irBottom));
    painter.setPen(QPen(QColor(thresholdInk), 1, Qt::DashLine));
    painter.drawLine(QLineF(plotLeft, IrY(irThreshold), plotRight, IrY(irThreshold)));
    Frame(painter, QRectF(plotLeft, irTop, width, irBottom - irTop));

    painter.setFont(Font(11));
    const auto level = [&painter](int value, QRgb colour) {
        painter.setPen(QColor(colour));
        painter.drawText(QRectF(plotLeft - 40, IrY(value) - 8, 36, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value));
    };
    level(0, faintInk);
    level(irThreshold, thresholdInk);
    level(irMax, faintInk);

    painter.setPen(QPen(QColor(irInk), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(IrLine(ir, scale));

    // Each reading written over its stretch where there is room: above the line, or below it
    // when the line runs along the top.
    const QFontMetricsF metrics(painter.font());
    for (const TStretch& stretch : Stretches(ir, scale)) {
        const QString text = QString::number(stretch.value);
        if (stretch.x1 - stretch.x0 < metrics.horizontalAdvance(text) + 8)
            continue;
        const double y = IrY(stretch.value);
        const double baseline = y - 14 < irTop ? y + 13 : y - 4;
        painter.drawText(QPointF(stretch.x0 + 4, baseline), text);
    }
}

void PaintAxis(QPainter& painter, const TTimeScale& scale)
{
    painter.setPen(QPen(QColor(ink), 1));
    painter.drawLine(QLineF(plotLeft, axisTop, plotRight, axisTop));
    painter.setFont(Font(11));
    const std::int64_t step = TickStep(scale.Span());
    for (std::int64_t ms = 0; ms <= scale.Span(); ms += step) {
        const double x = scale.X(ms);
        painter.drawLine(QLineF(x, axisTop, x, axisTop + 5));
        painter.drawText(QRectF(x - 50, axisTop + 6, 100, 16), Qt::AlignHCenter | Qt::AlignTop, TimeLabel(ms));
    }
}

// A red line across every row at each failed step, labelled with its line in the scenario file.
// Failures in one column share a line and a label; labels that find no room on either level above
// the rows are left out, the line stays. All lines are one shape, and all their markers another.
void PaintFailures(QPainter& painter, std::vector<TFailureMark> failures, const TTimeScale& scale)
{
    std::stable_sort(failures.begin(), failures.end(),
                     [](const TFailureMark& a, const TFailureMark& b) { return a.ms < b.ms; });
    QPainterPath lines;
    QPainterPath markers;
    painter.setFont(Font(11, true));
    painter.setPen(QColor(failureInk));
    const QFontMetricsF metrics(painter.font());
    double levelEnds[] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (std::size_t first = 0; first < failures.size();) {
        const int x = scale.Column(failures[first].ms);
        std::size_t next = first + 1;
        while (next < failures.size() && scale.Column(failures[next].ms) == x)
            ++next;

        lines.moveTo(x, markerTop);
        lines.lineTo(x, axisTop);
        markers.addPolygon(
            QPolygonF({QPointF(x - 5, markerTop - 6), QPointF(x + 5, markerTop - 6), QPointF(x, markerTop + 1)}));

        QString text = QStringLiteral("line %1").arg(failures[first].line);
        if (next - first > 1)
            text += QStringLiteral(" +%1").arg(next - first - 1);
        const double width = metrics.horizontalAdvance(text);
        const double left = x + 6 + width <= plotRight ? x + 6 : x - 6 - width;
        for (int level = 0; level < 2; ++level) {
            if (left < levelEnds[level] + 8)
                continue;
            painter.drawText(QPointF(left, markerTop + 10 + level * markerLevel), text);
            levelEnds[level] = left + width;
            break;
        }
        first = next;
    }
    painter.strokePath(lines, QPen(QColor(failureInk), 1.5));
    painter.fillPath(markers, QColor(failureInk));
}

// The values standing when the run ended, beside each row.
void PaintEnd(QPainter& painter, const TTimelineRecord& record)
{
    if (record.ir.Steps().empty())
        return; // no pass came
    painter.setFont(Font(11));
    painter.setPen(QColor(faintInk));
    painter.drawText(QPointF(endLeft, irTop - 14), QStringLiteral("at end"));

    painter.setFont(Font(12));
    const QFontMetricsF metrics(painter.font());
    const auto value = [&](const TSteps& steps, double middle, const QColor& colour, const auto& text) {
        if (steps.Steps().empty())
            return;
        painter.setPen(colour);
        painter.drawText(QRectF(endLeft, middle - 10, endWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text(steps.Steps().back().value), Qt::ElideRight, endWidth));
    };
    const auto number = [](int v) { return QString::number(v); };
    value(record.ir, IrY(record.ir.Steps().back().value), QColor(irInk), number);
    value(record.bumper, RowMiddle(bumperRow), QColor(ink),
          [](int on) { return on ? QStringLiteral("on") : QStringLiteral("off"); });
    value(record.battery, RowMiddle(batteryRow), QColor(ink), number);
    value(record.behaviour, RowMiddle(behaviourRow), QColor(ink), [&](int v) { return Name(record.behaviours, v); });
    value(record.motor, RowMiddle(motorRow), QColor(ink), [&](int v) { return Name(record.motors, v); });
}

} // namespace

void PaintTimeline(QPainter& painter, const TTimelineRecord& record, const std::string& title)
{
    const TTimeScale scale(std::max<std::int64_t>(record.latest, 1'000), plotLeft, plotRight);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, TimelineWidth, TimelineHeight), Qt::white);
    PaintTitle(painter, record, title);
    PaintRowNames(painter);
    PaintIr(painter, record.ir, scale);

    std::vector<TBandLabel> labels;
    PaintBand(
        painter, bumperRow, record.bumper, scale,
        [](int on, std::size_t) {
            return on ? TLook{QColor(bumperOnFill), QStringLiteral("on")}
                      : TLook{QColor(Qt::white), QStringLiteral("off")};
        },
        labels);
    PaintBand(
        painter, batteryRow, record.battery, scale,
        [](int battery, std::size_t index) {
            return TLook{QColor(batteryFills[index % 2]), QString::number(battery)};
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

    PaintAxis(painter, scale);
    PaintFailures(painter, record.failures, scale);
    painter.setFont(Font(12));
    for (const TBandLabel& label : labels)
        Label(painter, label.box, label.text, label.colour);
    PaintEnd(painter, record);
}
