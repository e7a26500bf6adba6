#include "vcl/dfm.h"

#include <limits>

namespace {

// Objects nest only one level in a form; this bound keeps a malformed text from exhausting the stack.
constexpr int maxNesting = 32;

bool IsIdentStart(char c)
{
    return IsLetter(c) || c == '_';
}

bool IsIdentPart(char c)
{
    return IsLetter(c) || IsDigit(c) || c == '_';
}

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Parser {
public:
    Parser(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    TDfmObject ParseDocument()
    {
        SkipBlanks();
        TDfmObject root = ParseObject(0);
        SkipBlanks();
        if (!AtEnd())
            Fail("text after the last 'end'");
        return root;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek())) {
            if (Peek() == '\n')
                ++line_;
            ++pos_;
        }
    }

    // An identifier, possibly dotted (Font.Height); empty when none starts here. A property name
    // broken after a dot is reported under the part read so far.
    std::string ReadWord(bool propertyName = false)
    {
        const size_t start = pos_;
        if (!IsIdentStart(Peek()))
            return {};
        for (;;) {
            while (IsIdentPart(Peek()))
                ++pos_;
            if (Peek() != '.')
                break;
            ++pos_;
            if (!IsIdentStart(Peek())) {
                if (propertyName)
                    property_ = text_.substr(start, pos_ - start);
                Fail("identifier expected after '.'");
            }
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    void Expect(char c)
    {
        if (Peek() != c)
            Fail(std::string("'") + c + "' expected" + Found());
        ++pos_;
    }

    std::string Found() const
    {
        if (AtEnd())
            return " at the end of the text";
        const char c = Peek();
        if (IsPrintable(c))
            return std::string(", found '") + c + "'";
        return ", found character " + IntToStr(static_cast<unsigned char>(c));
    }

    TDfmObject ParseObject(int depth)
    {
        if (depth > maxNesting)
            Fail("objects nested too deeply");
        const std::string outer = component_;
        TDfmObject object = ParseHeader(); // names the object in messages from here on
        while (ParseMember(object, depth)) {
        }
        component_ = outer;
        return object;
    }

    // object Name: ClassName
    TDfmObject ParseHeader()
    {
        const std::string keyword = ReadWord();
        if (SameText(keyword, "inherited") || SameText(keyword, "inline"))
            Fail("'" + keyword + "' objects are not supported");
        if (!SameText(keyword, "object"))
            Fail("'object' expected" + Found());
        TDfmObject object;
        object.line = line_;
        SkipBlanks();
        object.name = ReadWord();
        if (object.name.empty())
            Fail("component name expected" + Found());
        component_ = object.name;
        SkipBlanks();
        Expect(':');
        SkipBlanks();
        object.className = ReadWord();
        if (object.className.empty())
            Fail("class name expected" + Found());
        return object;
    }

    // One property or nested object; false at the object's 'end'.
    bool ParseMember(TDfmObject& object, int depth)
    {
        SkipBlanks();
        const size_t start = pos_;
        const int line = line_;
        const std::string word = ReadWord(true);
        if (word.empty())
            Fail(AtEnd() ? "'end' expected at the end of the text" : "property name expected" + Found());
        if (SameText(word, "end"))
            return false;
        if (SameText(word, "object") || SameText(word, "inherited") || SameText(word, "inline")) {
            pos_ = start;
            object.children.push_back(ParseObject(depth + 1));
            return true;
        }
        property_ = word;
        SkipBlanks();
        Expect('=');
        SkipBlanks();
        object.properties.push_back({word, ParseValue(), line});
        property_.clear();
        return true;
    }

    TDfmValue ParseValue()
    {
        TDfmValue value;
        const char c = Peek();
        if (c == '-' || c == '+' || c == '$' || IsDigit(c)) {
            value.kind = TDfmValue::Kind::Integer;
            value.integer = ParseInteger();
        } else if (c == '\'' || c == '#') {
            value.kind = TDfmValue::Kind::String;
            value.text = ParseString();
        } else if (IsIdentStart(c)) {
            value.kind = TDfmValue::Kind::Identifier;
            value.text = ReadWord();
        } else if (c == '[') {
            value.kind = TDfmValue::Kind::Set;
            value.items = ParseSet();
        } else if (c == '(') {
            value.kind = TDfmValue::Kind::List;
            value.items = ParseList();
        } else if (c == '{') {
            Fail("binary data is not supported");
        } else {
            Fail("value expected" + Found());
        }
        return value;
    }

    std::int64_t ParseInteger()
    {
        bool negative = false;
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++pos_;
        }
        const bool hex = Peek() == '$';
        if (hex)
            ++pos_;
        const int base = hex ? 16 : 10;
        auto digitValue = [&](char d) -> int {
            if (IsDigit(d))
                return d - '0';
            if (hex && d >= 'a' && d <= 'f')
                return d - 'a' + 10;
            if (hex && d >= 'A' && d <= 'F')
                return d - 'A' + 10;
            return -1;
        };
        if (digitValue(Peek()) < 0)
            Fail("digit expected" + Found());
        // Anything beyond 32 bits is out of range for every property; stop well before overflow.
        constexpr std::int64_t limit = std::int64_t{1} << 40;
        std::int64_t magnitude = 0;
        for (int d; (d = digitValue(Peek())) >= 0; ++pos_) {
            magnitude = magnitude * base + d;
            if (magnitude > limit)
                Fail("number out of range");
        }
        if (IsIdentPart(Peek()) || Peek() == '.')
            Fail("unexpected '" + std::string(1, Peek()) + "' after a number");
        return negative ? -magnitude : magnitude;
    }

    // Quoted pieces and #code characters, adjacent or joined with '+'.
    std::string ParseString()
    {
        std::string out;
        for (;;) {
            if (Peek() == '\'')
                ParseQuoted(out);
            else if (Peek() == '#')
                ParseCharacterCode(out);
            else if (!SkipToJoinedPiece())
                return out;
        }
    }

    // 'text', with '' for a quote.
    void ParseQuoted(std::string& out)
    {
        ++pos_;
        for (;;) {
            if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                Fail("unterminated string");
            const char c = text_[pos_++];
            if (c != '\'') {
                out += c;
            } else if (Peek() == '\'') {
                out += '\'';
                ++pos_;
            } else {
                return;
            }
        }
    }

    // #nnn, a character by its Unicode code point.
    void ParseCharacterCode(std::string& out)
    {
        ++pos_;
        if (!IsDigit(Peek()))
            Fail("character code expected after '#'");
        std::uint32_t code = 0;
        while (IsDigit(Peek())) {
            code = code * 10 + static_cast<std::uint32_t>(Peek() - '0');
            if (code > 0x10FFFF)
                Fail("character code out of range");
            ++pos_;
        }
        AppendUtf8(out, code);
    }

    // After a piece: true, standing on the next piece, when a '+' joins one; false when the
    // string ends here.
    bool SkipToJoinedPiece()
    {
        SkipBlanks();
        if (Peek() != '+')
            return false;
        ++pos_;
        SkipBlanks();
        if (Peek() != '\'' && Peek() != '#')
            Fail("string expected after '+'" + Found());
        return true;
    }

    std::vector<std::string> ParseSet()
    {
        std::vector<std::string> items;
        Expect('[');
        SkipBlanks();
        if (Peek() == ']') {
            ++pos_;
            return items;
        }
        for (;;) {
            SkipBlanks();
            std::string item = ReadWord();
            if (item.empty())
                Fail("set element expected" + Found());
            items.push_back(std::move(item));
            SkipBlanks();
            if (Peek() == ']') {
                ++pos_;
                return items;
            }
            Expect(',');
        }
    }

    std::vector<std::string> ParseList()
    {
        std::vector<std::string> items;
        Expect('(');
        for (;;) {
            SkipBlanks();
            if (Peek() == ')') {
                ++pos_;
                return items;
            }
            if (Peek() != '\'' && Peek() != '#')
                Fail(AtEnd() ? "')' expected at the end of the text" : "string expected in a list" + Found());
            items.push_back(ParseString());
        }
    }

    [[noreturn]] void Fail(std::string_view what) const
    {
        throw EReadError(ReadErrorMessage(source_, line_, component_, property_, what));
    }

    std::string_view text_;
    std::string_view source_;
    size_t pos_ = 0;
    int line_ = 1;
    std::string component_;
    std::string property_;
};

} // namespace

std::string ReadErrorMessage(std::string_view source, int line, std::string_view component, std::string_view property,
                             std::string_view what)
{
    std::string message(source);
    message += ':' + IntToStr(line) + ": ";
    if (!component.empty()) {
        message += component;
        if (!property.empty()) {
            message += '.';
            message += property;
        }
        message += ": ";
    }
    message += what;
    return message;
}

TDfmObject ParseDfm(std::string_view text, std::string_view source)
{
    return Parser(text, source).ParseDocument();
}
