#include "runner/keys.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "vcl/sysutils.h"
#include "window/indicators.h"

namespace {

struct NamedKey {
    const char* name;
    TKey key;
};

constexpr std::array keyNames{
    NamedKey{"ir", TKey::Ir},       NamedKey{"bumper", TKey::Bumper},       NamedKey{"battery", TKey::Battery},
    NamedKey{"time", TKey::Time},   NamedKey{"behaviour", TKey::Behaviour}, NamedKey{"behavior", TKey::Behaviour},
    NamedKey{"motor", TKey::Motor}, NamedKey{"checked", TKey::Checked},     NamedKey{"button", TKey::Button},
};

// The Stop/Go button's captions, in the order of the values a condition on it holds.
constexpr const char* buttonCaptions[] = {"Stop", "Go"};

// "A, B, C or D", for saying what a key takes.
template <class Names>
std::string Alternatives(const Names& names, const char* last = nullptr)
{
    std::vector<std::string> all(std::begin(names), std::end(names));
    if (last)
        all.emplace_back(last);
    std::string text;
    for (size_t i = 0; i < all.size(); ++i)
        text += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + all[i];
    return text;
}

// The names `name` gives the entries of one of the window's tables, in its order; an entry it
// gives none is left out.
template <class Table, class Name>
std::vector<const char*> NamesOf(const Table& table, Name name)
{
    std::vector<const char*> names;
    for (const auto& entry : table)
        if (const char* named = name(entry))
            names.push_back(named);
    return names;
}

const std::vector<const char*>& BoxCaptions()
{
    static const std::vector<const char*> captions =
        NamesOf(ActionBoxes, [](const TActionBox& box) { return box.caption; });
    return captions;
}

// Takes an optional minus sign and then digits; a plus sign, a blank or a decimal point is
// refused. The minus is read even where the range starts at 0, so ir=-5 is reported as out of
// range and not as something other than a number.
int Number(std::string_view text, int min, int max)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
        throw Exception("a whole number from " + IntToStr(min) + " to " + IntToStr(max) + " expected");
    // Far beyond every range: reading stops growing there, so no digit string overflows.
    constexpr long long beyond = 1LL << 40;
    // The product before the clamp is at most about ten times 2^40, which fits. A string of twenty
    // nines stays at 2^40, above the largest int, and so fails the range check below.
    long long value = 0;
    for (char c : digits)
        value = std::min(value * 10 + (c - '0'), beyond);
    if (negative)
        value = -value;
    if (value < min || value > max)
        throw Exception("out of range " + IntToStr(min) + ".." + IntToStr(max));
    // The value lies between two ints by now, so the cast loses nothing.
    return static_cast<int>(value);
}

// The index of the name among the names, -1 for "none" where none is allowed.
template <class Names>
int Named(std::string_view text, const Names& names, bool noneAllowed)
{
    if (noneAllowed && SameText(text, "none"))
        return -1;
    for (size_t i = 0; i < std::size(names); ++i)
        if (SameText(text, names[i]))
            return static_cast<int>(i);
    throw Exception("expected " + Alternatives(names, noneAllowed ? "none" : nullptr));
}

// Captions separated by commas, in any order, or none.
int Checked(std::string_view text)
{
    if (SameText(Trim(text), "none"))
        return 0;
    unsigned boxes = 0;
    const std::vector<const char*>& captions = BoxCaptions();
    for (;;) {
        const size_t comma = text.find(',');
        const std::string_view caption = Trim(text.substr(0, comma));
        if (caption.empty())
            throw Exception("a caption expected between commas");
        const unsigned box = 1u << Named(caption, captions, false);
        if (boxes & box)
            throw Exception(std::string(caption) + " named twice");
        boxes |= box;
        if (comma == std::string_view::npos)
            return static_cast<int>(boxes);
        text.remove_prefix(comma + 1);
    }
}

} // namespace

const std::vector<const char*>& BehaviourNames()
{
    static const std::vector<const char*> names =
        NamesOf(ActionBoxes, [](const TActionBox& box) { return box.behaviour ? box.caption : nullptr; });
    return names;
}

const std::vector<const char*>& LampNames()
{
    static const std::vector<const char*> names = NamesOf(MotorLamps, [](const TMotorLamp& lamp) { return lamp.name; });
    return names;
}

std::optional<TKey> FindKey(std::string_view name)
{
    for (const NamedKey& entry : keyNames)
        if (SameText(name, entry.name))
            return entry.key;
    return std::nullopt;
}

const char* KeyName(TKey key)
{
    for (const NamedKey& entry : keyNames)
        if (entry.key == key)
            return entry.name;
    return "";
}

int ParseValue(TKey key, std::string_view text)
{
    switch (key) {
    case TKey::Ir:
        return Number(text, 0, 255);
    case TKey::Bumper:
        if (SameText(text, "on") || text == "1")
            return 1;
        if (SameText(text, "off") || text == "0")
            return 0;
        throw Exception("expected on, off, 1 or 0");
    case TKey::Battery:
        return Number(text, 0, 120);
    case TKey::Time:
        return Number(text, 0, std::numeric_limits<std::int32_t>::max());
    case TKey::Behaviour:
        return Named(text, BehaviourNames(), true);
    case TKey::Motor:
        return Named(text, LampNames(), false);
    case TKey::Checked:
        return Checked(text);
    case TKey::Button:
        return Named(text, buttonCaptions, false);
    }
    return 0;
}

std::string ValueText(TKey key, int value)
{
    switch (key) {
    case TKey::Bumper:
        return value ? "on" : "off";
    case TKey::Behaviour:
        return value < 0 ? "none" : BehaviourNames()[value];
    case TKey::Motor:
        return value < 0 ? "none" : MotorLamps[value].name;
    case TKey::Checked: {
        std::string text;
        for (size_t i = 0; i < std::size(ActionBoxes); ++i)
            if (value & (1 << i))
                text += (text.empty() ? "" : ", ") + std::string(ActionBoxes[i].caption);
        return text.empty() ? "none" : text;
    }
    case TKey::Button:
        return buttonCaptions[value ? 1 : 0];
    default:
        return IntToStr(value);
    }
}

std::string SettingText(const TSetting& setting)
{
    const std::string value = ValueText(setting.key, setting.value);
    const bool blank = value.find(' ') != std::string::npos;
    return std::string(KeyName(setting.key)) + "=" + (blank ? "\"" + value + "\"" : value);
}
