#pragma once
// A small, independent check that a text is well-formed XML, for the tests of the writers: valid
// UTF-8 of the characters XML allows, an optional declaration, comments and one document type,
// one root element, tags nested and closed, attributes quoted and named once, and '<' and '&' in
// text and values only as markup and references. Not a full parser: no internal DTD subset, no
// CDATA sections, no processing instructions after the declaration.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wellformed {

inline bool NameChar(char c, bool first)
{
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || u >= 0x80 ||
        (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
}

// Valid UTF-8 of characters XML allows.
inline bool Characters(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80   ? 1
            : lead >= 0xC2 && lead <= 0xDF ? 2
            : lead >= 0xE0 && lead <= 0xEF ? 3
            : lead >= 0xF0 && lead <= 0xF4 ? 4
                                           : 0;
        if (length == 0 || i + length > text.size())
            return false;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF ||
            (c < 0x20 && c != '\t' && c != '\n' && c != '\r'))
            return false;
        i += length;
    }
    return true;
}

class TChecker {
public:
    explicit TChecker(std::string_view text) : s_(text) {}

    // Empty when well-formed, else what is wrong and where.
    std::string Problem()
    {
        if (!Characters(s_))
            return "not UTF-8 of XML's characters";
        if (s_.substr(0, 5) == "<?xml") {
            const std::size_t end = s_.find("?>");
            if (end == std::string_view::npos)
                return "declaration not closed";
            at_ = end + 2;
        }
        bool root = false;
        while (at_ < s_.size()) {
            if (s_[at_] != '<') {
                const std::size_t start = at_;
                if (!Text(open_.empty()))
                    return Where("text outside the root element or a bare & or >", start);
                continue;
            }
            if (s_.compare(at_, 4, "<!--") == 0) {
                const std::size_t end = s_.find("--", at_ + 4);
                if (end == std::string_view::npos || s_.compare(end, 3, "-->") != 0)
                    return Where("a comment holding --, or not closed", at_);
                at_ = end + 3;
            } else if (s_.compare(at_, 9, "<!DOCTYPE") == 0) {
                if (root || !open_.empty())
                    return Where("a document type after the root", at_);
                const std::size_t end = s_.find('>', at_);
                if (end == std::string_view::npos || s_.find('[', at_) < end)
                    return Where("a document type not closed", at_);
                at_ = end + 1;
            } else if (s_.compare(at_, 2, "</") == 0) {
                at_ += 2;
                const std::string name = Name();
                Blanks();
                if (open_.empty() || name != open_.back() || !Take('>'))
                    return Where("an end tag that closes nothing open: " + name, at_);
                open_.pop_back();
            } else {
                if (open_.empty() && root)
                    return Where("a second root", at_);
                root = true;
                ++at_;
                const std::string name = Name();
                if (name.empty())
                    return Where("a start tag without a name", at_);
                const std::string problem = Attributes();
                if (!problem.empty())
                    return problem;
                if (Take('>'))
                    open_.push_back(name);
                else if (!(Take('/') && Take('>')))
                    return Where("a start tag not closed", at_);
            }
        }
        if (!root)
            return "no root element";
        if (!open_.empty())
            return "elements left open: " + open_.back();
        return {};
    }

private:
    std::string Where(const std::string& what, std::size_t at) const
    {
        return what + " at " + std::to_string(at) + ": " + std::string(s_.substr(at, 40));
    }

    bool Take(char c)
    {
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Blanks()
    {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\t' || s_[at_] == '\r'))
            ++at_;
    }

    std::string Name()
    {
        const std::size_t start = at_;
        while (at_ < s_.size() && NameChar(s_[at_], at_ == start))
            ++at_;
        return std::string(s_.substr(start, at_ - start));
    }

    // A reference after '&': a named one of XML's five, or a number.
    bool Reference()
    {
        static const std::set<std::string> named{"amp", "lt", "gt", "quot", "apos"};
        const std::size_t end = s_.find(';', at_);
        if (end == std::string_view::npos)
            return false;
        const std::string name(s_.substr(at_, end - at_));
        at_ = end + 1;
        if (named.count(name))
            return true;
        if (name.size() < 2 || name[0] != '#')
            return false;
        const bool hex = name[1] == 'x';
        const std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 6)
            return false;
        for (char c : digits)
            if (!(c >= '0' && c <= '9') && !(hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))
                return false;
        const unsigned long value = std::stoul(digits, nullptr, hex ? 16 : 10);
        return value == 9 || value == 10 || value == 13 || (value >= 0x20 && value <= 0xD7FF) ||
            (value >= 0xE000 && value <= 0xFFFD) || (value >= 0x10000 && value <= 0x10FFFF);
    }

    bool Text(bool outside)
    {
        while (at_ < s_.size() && s_[at_] != '<') {
            const char c = s_[at_++];
            if (outside && c != ' ' && c != '\n' && c != '\t' && c != '\r')
                return false;
            if (c == '&' && !Reference())
                return false;
            if (c == '>' && at_ >= 3 && s_.substr(at_ - 3, 3) == "]]>")
                return false;
        }
        return true;
    }

    std::string Attributes()
    {
        std::set<std::string> names;
        for (;;) {
            const std::size_t before = at_;
            Blanks();
            if (at_ >= s_.size() || s_[at_] == '>' || s_[at_] == '/')
                return {};
            if (at_ == before)
                return Where("attributes not apart", at_);
            const std::string name = Name();
            if (name.empty() || !names.insert(name).second)
                return Where("an attribute without a name, or twice: " + name, at_);
            Blanks();
            if (!Take('='))
                return Where("an attribute without =", at_);
            Blanks();
            if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\''))
                return Where("a value not quoted", at_);
            const char quote = s_[at_++];
            while (at_ < s_.size() && s_[at_] != quote) {
                const char c = s_[at_++];
                if (c == '<' || (c == '&' && !Reference()))
                    return Where("a < or bare & in a value", at_);
            }
            if (!Take(quote))
                return Where("a value not closed", at_);
        }
    }

    std::string_view s_;
    std::size_t at_ = 0;
    std::vector<std::string> open_;
};

inline std::string Problem(std::string_view text)
{
    return TChecker(text).Problem();
}

} // namespace wellformed
