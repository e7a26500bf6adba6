// Draws one fixed picture with every kind of shape, text in both weights and a few scripts, and
// writes it as DIR/sample.svg and DIR/sample.png (at 2x), so that the bytes made on two platforms
// can be compared. Usage: draw_sample DIR
#include <cstdio>
#include <string>
#include <vector>

#include "runner/draw/png.h"
#include "runner/draw/svg.h"

using namespace draw;

namespace {

TDrawing Sample()
{
    TDrawing drawing(640, 240);
    drawing.FillRect({0, 0, 640, 240}, TColor::Rgb(0xffffff));
    drawing.FillRect({10.25, 10.5, 80.3, 20.7}, TColor::Rgb(0xa6d96a));
    drawing.FillRect({50, 20, 60, 30}, TColor::Argb(0xa0fdeedd));
    TPath marks;
    marks.Polygon({{120, 12}, {127, 12}, {123.5, 19}}).Polygon({{130.3, 12.1}, {137.7, 12.9}, {133.9, 19.4}});
    drawing.Fill(marks, TColor::Rgb(0xd7191c));
    TPath box;
    box.Rect({150.5, 10.5, 40, 20});
    drawing.FillAndStroke(box, TColor::Rgb(0xf3edd2), TStroke{TColor::Rgb(0xc0c0c0), 1});
    drawing.Polyline({{10, 100}, {40, 100}, {40, 60}, {70.5, 60}, {70.5, 95}, {110, 40}},
                     TStroke{TColor::Rgb(0x08519c), 1.5});
    drawing.Line({10, 110}, {310, 110}, TStroke{TColor::Rgb(0xd9731a), 1, {4, 2}});
    drawing.Line({200, 20}, {300, 70}, TStroke{TColor::Rgb(0x3f007d), 3, {}, TCap::Square, TJoin::Bevel});
    drawing.BeginGroup("line 7: ir=89 bumper=off battery=96 time=3; Collision Avoid, Left");
    drawing.Text({10, 48}, "Collision Avoid", TFont{BuiltInFamily, 12, false}, TColor::Rgb(0x202020));
    drawing.EndGroup();
    const TFont bold{BuiltInFamily, 16, true};
    drawing.Text({120, 52}, Elided("Stop and Go hold and resume the time", bold, 150), bold, TColor::Rgb(0x202020));
    drawing.Text(TRect{200, 80, 110, 20}, TAlign::Right, TVAlign::Middle, "3603.5 s \xc3\xa9t\xc3\xa9 \xe2\x80\x94 <&>",
                 TFont{BuiltInFamily, 11, false}, TColor::Rgb(0x707070));
    // A busy part: a step line of many segments at fractional places, and labels of every size
    // the timeline writes, at places between pixels.
    std::vector<TPoint> steps{{10, 200}};
    for (int i = 1; i < 300; ++i)
        steps.push_back({10 + i * 2.03, i % 2 ? steps.back().y : 130 + (i * 37 % 100) * 0.97});
    drawing.Polyline(steps, TStroke{TColor::Rgb(0x08519c), 1.5});
    for (int i = 0; i < 48; ++i) {
        const TFont font{BuiltInFamily, double(10 + i % 4 + (i % 7 == 0 ? 6 : 0)), i % 3 == 0};
        drawing.Text({330 + (i % 6) * 51.37, 130 + (i / 6) * 13.3}, "line " + std::to_string(i * 7), font,
                     TColor::Rgb(i % 2 ? 0x4d8a63 : 0xd7191c));
    }
    return drawing;
}

bool Write(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_sample DIR\n");
        return 2;
    }
    const TDrawing drawing = Sample();
    const std::string dir = argv[1];
    const std::string png = PngBytes(Rasterise(drawing, 2));
    if (png.empty() || !Write(dir + "/sample.png", png) || !Write(dir + "/sample.svg", SvgText(drawing, "Sample"))) {
        std::fprintf(stderr, "draw_sample: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
