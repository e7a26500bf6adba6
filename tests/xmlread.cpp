#include "tests/xmlread.h"

#include <algorithm>

#include "tests/files.h"
#include "tests/wellformed.h"

namespace xmlread {

namespace {

    void AppendUtf8(std::string& text, unsigned long c)
    {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // Text or an attribute's value as XML hands it on: every line end a line feed, references
    // resolved; in a value, the blanks written as tab or line end become spaces, those written as
    // references stay.
    std::string Resolved(std::string_view raw, bool value)
    {
        std::string text;
        for (std::size_t at = 0; at < raw.size(); ++at) {
            const char c = raw[at];
            if (c == '\r' || c == '\n' || c == '\t') {
                if (c == '\r' && at + 1 < raw.size() && raw[at + 1] == '\n')
                    ++at;
                text += value ? ' ' : c == '\t' ? '\t' : '\n';
            } else if (c == '&') {
                const std::size_t end = raw.find(';', at);
                const std::string_view name = raw.substr(at + 1, end - at - 1);
                at = end;
                if (name == "amp")
                    text += '&';
                else if (name == "lt")
                    text += '<';
                else if (name == "gt")
                    text += '>';
                else if (name == "quot")
                    text += '"';
                else if (name == "apos")
                    text += '\'';
                else if (name.size() > 1 && name[1] == 'x')
                    AppendUtf8(text, std::stoul(std::string(name.substr(2)), nullptr, 16));
                else
                    AppendUtf8(text, std::stoul(std::string(name.substr(1)), nullptr, 10));
            } else {
                text += c;
            }
        }
        return text;
    }

    bool Blank(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    // The tokens of a well-formed text.
    class TReader {
    public:
        explicit TReader(std::string_view text) : s_(text) {}

        std::vector<TToken> Tokens()
        {
            std::vector<TToken> tokens;
            int depth = 0;
            while (at_ < s_.size()) {
                if (s_[at_] != '<') {
                    const std::size_t end = std::min(s_.find('<', at_), s_.size());
                    if (depth > 0)
                        tokens.push_back({TToken::TKind::Text, {}, {}, Resolved(s_.substr(at_, end - at_), false)});
                    at_ = end;
                } else if (Skip("<?", "?>") || Skip("<!--", "-->") || Skip("<!", ">")) {
                } else if (s_.compare(at_, 2, "</") == 0) {
                    at_ += 2;
                    tokens.push_back({TToken::TKind::End, Name(), {}, {}});
                    at_ = s_.find('>', at_) + 1;
                    --depth;
                } else {
                    ++at_;
                    TToken start{TToken::TKind::Start, Name(), {}, {}};
                    for (Blanks(); s_[at_] != '>' && s_[at_] != '/'; Blanks()) {
                        std::string name = Name();
                        Blanks();
                        ++at_; // =
                        Blanks();
                        const char quote = s_[at_++];
                        const std::size_t end = s_.find(quote, at_);
                        start.attributes.emplace_back(std::move(name), Resolved(s_.substr(at_, end - at_), true));
                        at_ = end + 1;
                    }
                    const bool empty = s_[at_] == '/';
                    at_ = s_.find('>', at_) + 1;
                    tokens.push_back(start);
                    if (empty)
                        tokens.push_back({TToken::TKind::End, start.name, {}, {}});
                    else
                        ++depth;
                }
            }
            return tokens;
        }

    private:
        bool Skip(std::string_view open, std::string_view close)
        {
            if (s_.compare(at_, open.size(), open) != 0)
                return false;
            at_ = s_.find(close, at_ + open.size()) + close.size();
            return true;
        }

        void Blanks()
        {
            while (at_ < s_.size() && Blank(s_[at_]))
                ++at_;
        }

        std::string Name()
        {
            const std::size_t start = at_;
            while (at_ < s_.size() && !Blank(s_[at_]) && s_[at_] != '=' && s_[at_] != '>' && s_[at_] != '/')
                ++at_;
            return std::string(s_.substr(start, at_ - start));
        }

        std::string_view s_;
        std::size_t at_ = 0;
    };

} // namespace

bool TToken::Has(std::string_view attribute) const
{
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return true;
    return false;
}

std::string TToken::Value(std::string_view attribute) const
{
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return value;
    return {};
}

TDocument Read(std::string_view text)
{
    TDocument document;
    document.error = wellformed::Problem(text);
    if (document.error.empty())
        document.tokens = TReader(text).Tokens();
    return document;
}

TDocument ReadFile(const std::string& path)
{
    if (!Exists(path))
        return {"missing", {}};
    return Read(ReadText(path));
}

std::size_t EndOf(const std::vector<TToken>& tokens, std::size_t start)
{
    int depth = 0;
    for (std::size_t at = start; at < tokens.size(); ++at) {
        depth += tokens[at].kind == TToken::TKind::Start ? 1 : tokens[at].kind == TToken::TKind::End ? -1 : 0;
        if (depth == 0)
            return at;
    }
    return tokens.size();
}

std::string TextOf(const std::vector<TToken>& tokens, std::size_t start)
{
    std::string text;
    const std::size_t end = EndOf(tokens, start);
    for (std::size_t at = start; at < end; ++at)
        if (tokens[at].kind == TToken::TKind::Text)
            text += tokens[at].text;
    return text;
}

} // namespace xmlread
