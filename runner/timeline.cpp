#include "runner/timeline.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <utility>

#include "runner/outputfile.h"
#include "runner/text.h"
#include "runner/timelinepicture.h"

namespace {

// The PNG is drawn at twice the picture's size, so that its lines and text stay crisp.
constexpr int pngScale = 2;

std::string CannotWrite(const std::string& path, const QString& why)
{
    return "cannot write " + path + ": " + why.toStdString();
}

std::string Save(const std::string& path, const QByteArray& bytes)
{
    return WriteWholeFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray SvgBytes(const TTimelineRecord& record, const std::string& title)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(TimelineWidth, TimelineHeight));
    generator.setViewBox(QRect(0, 0, TimelineWidth, TimelineHeight));
    // The generator writes its title as it is given: escaped here, so that a name with < or &
    // leaves the file well-formed and cannot open an element.
    generator.setTitle(QString::fromStdString(XmlSafe(title)).toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    PaintTimeline(painter, record, XmlSafe(title));
    painter.end();
    // A viewer without the face takes Arial, which has the same widths, before any other sans serif.
    const QByteArray family = QByteArray("font-family=\"") + TimelineFontFamily;
    QByteArray bytes = svg.data();
    bytes.replace(family + '"', family + ", Arial, Helvetica, sans-serif\"");
    return bytes;
}

std::string WriteSvg(const std::string& path, const TTimelineRecord& record, const std::string& title)
{
    const QByteArray bytes = SvgBytes(record, title);
    if (bytes.isEmpty())
        return CannotWrite(path, QStringLiteral("cannot draw the picture"));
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

TTimeline::TTimeline(std::vector<std::string> behaviours, std::vector<std::string> motors, TIrScale ir)
    : record_(std::move(behaviours), std::move(motors), ir)
{
}

void TTimeline::Add(const TTimelinePass& pass)
{
    const TPlace at = record_.PassAt(pass.ms, pass.line);
    record_.ir.Record(at, pass.ir);
    record_.bumper.Record(at, pass.bumper ? 1 : 0);
    record_.battery.Record(at, pass.battery);
    record_.timer.Record(at, pass.ticking ? 1 : 0);
    record_.behaviour.Record(at, pass.behaviour);
    record_.motor.Record(at, pass.motor);
}

// The press itself is not drawn: the timer's row shows what it did, from where it did it.
void TTimeline::Timer(std::int64_t ms, int, bool ticking)
{
    record_.timer.Record(record_.PressAt(ms), ticking ? 1 : 0);
}

void TTimeline::MarkCheck(std::int64_t ms, int line, bool passed)
{
    record_.Check(ms, line, passed);
}

void TTimeline::MarkFailure(std::int64_t ms, int line)
{
    record_.Failure(ms, line);
}

void TTimeline::End(std::int64_t ms)
{
    record_.End(ms);
}

std::vector<std::string> TTimeline::Write(const std::string& svgPath, const std::string& pngPath,
                                          const std::string& title) const
{
    // Both are tried, so that one file's trouble does not cost the other file.
    std::vector<std::string> problems;
    for (const std::string& problem : {WriteSvg(svgPath, record_, title), WritePng(pngPath, record_, title)})
        if (!problem.empty())
            problems.push_back(problem);
    return problems;
}

std::string TTimeline::Svg(const std::string& title) const
{
    return SvgBytes(record_, title).toStdString();
}
