#include "runner/timeline.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

#include "runner/timelinepicture.h"

namespace {

// The PNG is drawn at twice the picture's size, so that its lines and text stay crisp.
constexpr int pngScale = 2;

std::string CannotWrite(const std::string& path, const QString& why)
{
    return "cannot write " + path + ": " + why.toStdString();
}

// Writes the bytes whole or not at all: an existing file is replaced only once all is written.
std::string Save(const std::string& path, const QByteArray& bytes)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return CannotWrite(path, file.errorString());
    return {};
}

std::string WriteSvg(const std::string& path, const TTimelineRecord& record, const std::string& title)
{
    // The generator reports no write errors: it writes into memory, and Save checks the file.
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(TimelineWidth, TimelineHeight));
    generator.setViewBox(QRect(0, 0, TimelineWidth, TimelineHeight));
    generator.setTitle(QString::fromStdString(title));
    QPainter painter;
    if (!painter.begin(&generator))
        return CannotWrite(path, QStringLiteral("cannot draw the picture"));
    PaintTimeline(painter, record, title);
    painter.end();
    // A viewer without the face takes Arial, which has the same widths, before any other sans serif.
    const QByteArray family = QByteArray("font-family=\"") + TimelineFontFamily;
    QByteArray bytes = svg.data();
    bytes.replace(family + '"', family + ", Arial, Helvetica, sans-serif\"");
    return Save(path, bytes);
}

std::string WritePng(const std::string& path, const TTimelineRecord& record, const std::string& title)
{
    QImage image(TimelineWidth * pngScale, TimelineHeight * pngScale, QImage::Format_RGB32);
    if (image.isNull())
        return CannotWrite(path, QStringLiteral("not enough memory for the picture"));
    image.setDevicePixelRatio(pngScale);
    QPainter painter(&image);
    PaintTimeline(painter, record, title);
    painter.end();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!image.save(&png, "PNG"))
        return CannotWrite(path, QStringLiteral("cannot encode the picture as PNG"));
    return Save(path, png.data());
}

} // namespace

TTimeline::TTimeline(std::vector<std::string> behaviours, std::vector<std::string> motors)
{
    record_.behaviours = std::move(behaviours);
    record_.motors = std::move(motors);
}

void TTimeline::Add(const TTimelinePass& pass)
{
    record_.ir.Record(pass.ms, pass.ir);
    record_.bumper.Record(pass.ms, pass.bumper ? 1 : 0);
    record_.battery.Record(pass.ms, pass.battery);
    record_.behaviour.Record(pass.ms, pass.behaviour);
    record_.motor.Record(pass.ms, pass.motor);
    record_.latest = std::max(record_.latest, pass.ms);
}

void TTimeline::MarkFailure(std::int64_t ms, int line)
{
    record_.failures.push_back({ms, line});
    record_.latest = std::max(record_.latest, ms);
}

void TTimeline::End(std::int64_t ms)
{
    record_.latest = std::max(record_.latest, ms);
}

std::string TTimeline::Write(const std::string& svgPath, const std::string& pngPath, const std::string& title) const
{
    // Both are tried, so that one file's trouble does not cost the other file.
    const std::string svg = WriteSvg(svgPath, record_, title);
    const std::string png = WritePng(pngPath, record_, title);
    if (!svg.empty() && !png.empty())
        return svg + "; " + png;
    return svg + png;
}
