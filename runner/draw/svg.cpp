#include "runner/draw/svg.h"

#include <cmath>

#include "runner/draw/number.h"
#include "runner/draw/utf8.h"

namespace draw {

namespace {

    // Clean text (CleanText) escaped for an element's content or an attribute's value.
    void Escaped(std::string& out, std::string_view text)
    {
        for (char c : text) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
            }
        }
    }

    void Attribute(std::string& out, const char* name, std::string_view value)
    {
        out += ' ';
        out += name;
        out += "=\"";
        Escaped(out, value);
        out += '"';
    }

    void Attribute(std::string& out, const char* name, double value)
    {
        out += ' ';
        out += name;
        out += "=\"";
        out += Number(value);
        out += '"';
    }

    std::string Hex(TColor colour)
    {
        constexpr char digits[] = "0123456789abcdef";
        std::string text = "#";
        for (std::uint8_t part : {colour.r, colour.g, colour.b}) {
            text += digits[part >> 4];
            text += digits[part & 15];
        }
        return text;
    }

    // fill="#rrggbb", with fill-opacity when the colour lets through what is below.
    void Paint(std::string& out, const char* name, TColor colour)
    {
        Attribute(out, name, Hex(colour));
        if (colour.a != 255)
            Attribute(out, (std::string(name) + "-opacity").c_str(), colour.a / 255.0);
    }

    // The family as CSS lists it, followed by faces of Liberation Sans's widths. Only letters,
    // digits, blanks and hyphens are kept of the family's name, so that it cannot change the list.
    std::string Families(const std::string& family)
    {
        std::string kept;
        for (char c : family)
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-')
                kept += c;
        std::string list = kept.empty() ? "" : kept + ", ";
        if (kept != BuiltInFamily)
            list += std::string(BuiltInFamily) + ", ";
        return list + "Arial, Helvetica, sans-serif";
    }

    void PathData(std::string& out, const TPath& path)
    {
        out += " d=\"";
        for (const TPath::TContour& contour : path.Contours()) {
            char command = 'M';
            for (const TPoint& point : contour.points) {
                out += command;
                out += Number(point.x);
                out += ' ';
                out += Number(point.y);
                command = 'L';
            }
            if (contour.closed)
                out += 'Z';
        }
        out += '"';
    }

    void StrokeAttributes(std::string& out, const TStroke& stroke)
    {
        Paint(out, "stroke", stroke.colour);
        Attribute(out, "stroke-width", stroke.width);
        if (stroke.cap == TCap::Square)
            Attribute(out, "stroke-linecap", "square");
        if (stroke.join == TJoin::Bevel)
            Attribute(out, "stroke-linejoin", "bevel");
        if (!stroke.dashes.empty()) {
            std::string dashes;
            for (double dash : stroke.dashes)
                dashes += (dashes.empty() ? "" : " ") + Number(dash);
            Attribute(out, "stroke-dasharray", dashes);
        }
    }

    class TWriter {
    public:
        explicit TWriter(std::string& out) : out_(out) {}

        void operator()(const TRectItem& item)
        {
            TRect rect = item.rect;
            if (rect.width < 0) {
                rect.x += rect.width;
                rect.width = -rect.width;
            }
            if (rect.height < 0) {
                rect.y += rect.height;
                rect.height = -rect.height;
            }
            out_ += "<rect";
            Attribute(out_, "x", rect.x);
            Attribute(out_, "y", rect.y);
            Attribute(out_, "width", rect.width);
            Attribute(out_, "height", rect.height);
            Paint(out_, "fill", item.fill);
            out_ += "/>\n";
        }

        void operator()(const TPathItem& item)
        {
            out_ += "<path";
            PathData(out_, item.path);
            if (item.filled)
                Paint(out_, "fill", item.fill);
            else
                Attribute(out_, "fill", "none");
            if (item.stroked)
                StrokeAttributes(out_, item.stroke);
            out_ += "/>\n";
        }

        void operator()(const TTextItem& item)
        {
            out_ += "<text";
            Attribute(out_, "x", item.at.x);
            Attribute(out_, "y", item.at.y);
            Attribute(out_, "font-family", Families(item.font.family));
            Attribute(out_, "font-size", item.font.pixels);
            Attribute(out_, "font-weight", item.font.bold ? "700" : "400");
            Paint(out_, "fill", item.colour);
            Attribute(out_, "xml:space", "preserve");
            out_ += '>';
            Escaped(out_, item.text);
            out_ += "</text>\n";
        }

        void operator()(const TGroupStart& group)
        {
            out_ += "<g>";
            if (!group.title.empty()) {
                out_ += "<title>";
                Escaped(out_, group.title);
                out_ += "</title>";
            }
            out_ += '\n';
            ++open_;
        }

        void operator()(const TGroupEnd&)
        {
            if (open_ == 0)
                return;
            out_ += "</g>\n";
            --open_;
        }

        void CloseGroups()
        {
            while (open_ > 0)
                (*this)(TGroupEnd{});
        }

    private:
        std::string& out_;
        int open_ = 0;
    };

} // namespace

std::string SvgText(const TDrawing& drawing, std::string_view title)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
    Attribute(out, "xmlns", "http://www.w3.org/2000/svg");
    Attribute(out, "width", drawing.Width());
    Attribute(out, "height", drawing.Height());
    Attribute(out, "viewBox", "0 0 " + Number(drawing.Width()) + " " + Number(drawing.Height()));
    // The PNG has no kerning, and the layout measured without it.
    Attribute(out, "style", "font-kerning:none");
    out += ">\n";
    if (!title.empty()) {
        out += "<title>";
        Escaped(out, CleanText(title));
        out += "</title>\n";
    }
    TWriter writer(out);
    for (const TItem& item : drawing.Items())
        std::visit(writer, item);
    writer.CloseGroups();
    out += "</svg>\n";
    return out;
}

} // namespace draw
