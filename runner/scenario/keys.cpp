#include "runner/scenario/keys.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "controller/inputs.h"
#include "runner/base/text.h"
#include "vcl/sysutils.h"
#include "window/indicators.h"

namespace {

constexpr int most = std::numeric_limits<int>::max();

// A walk sets the IR reading twice as often as the bumper or the battery.
// clang-format off
constexpr TKeyRow keyTable[] = {
    // key             name         values             range                                    settable walk input             field                     column
    {TKey::Ir,        "ir",        TValues::Number,    IrRange.lowest, IrRange.highest,           true,  2, &G_IR_Data,       &TBenchState::ir,        "ir"},
    {TKey::Bumper,    "bumper",    TValues::OnOff,     BumperRange.lowest, BumperRange.highest,   true,  1, &G_Bumper_Data,   &TBenchState::bumper,    "bumper"},
    {TKey::Battery,   "battery",   TValues::Number,    BatteryRange.lowest, BatteryRange.highest, true,  1, &G_BattVolt_Data, &TBenchState::battery,   "battery"},
    {TKey::Time,      "time",      TValues::Number,    0, most,                                   false, 0, &G_Time_Data,     &TBenchState::time,      "time"},
    {TKey::Behaviour, "behaviour", TValues::Behaviour, 0, 0,                                      false, 0, nullptr,          &TBenchState::behaviour, "behaviour"},
    {TKey::Motor,     "motor",     TValues::Motor,     0, 0,                                      false, 0, nullptr,          &TBenchState::motor,     "motor"},
    {TKey::Checked,   "checked",   TValues::Boxes,     0, 0,                                      false, 0, nullptr,          &TBenchState::checked,   nullptr},
    {TKey::Button,    "button",    TValues::Caption,   0, 0,                                      false, 0, nullptr,          &TBenchState::button,    nullptr},
};
// clang-format on

// KeyRow finds a key's row by its place, and the settable keys come first.
constexpr bool InKeyOrder()
{
    for (std::size_t i = 0; i < std::size(keyTable); ++i)
        if (keyTable[i].key != static_cast<TKey>(i) || keyTable[i].settable != (i < SettableKeyCount))
            return false;
    return true;
}
static_assert(std::size(keyTable) == KeyCount && InKeyOrder());

// The button's captions, in the order of the values a condition on it holds.
const std::vector<std::string> buttonCaptions{StopCaption, GoCaption};

std::vector<std::string> BoxCaptions()
{
    std::vector<std::string> captions;
    for (const TActionBox& box : ActionBoxes)
        captions.emplace_back(box.caption);
    return captions;
}

} // namespace

int NumberIn(std::string_view text, int min, int max)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
        throw Exception("a whole number from " + IntToStr(min) + " to " + IntToStr(max) + " expected");
    // Far beyond every range: reading stops growing there, so no digit string overflows.
    constexpr long long beyond = 1LL << 40;
    long long value = 0;
    for (char c : digits)
        value = std::min(value * 10 + (c - '0'), beyond);
    if (negative)
        value = -value;
    if (value < min || value > max)
        throw Exception("out of range " + IntToStr(min) + ".." + IntToStr(max));
    return static_cast<int>(value);
}

namespace {

// The index of the name among the names, -1 for "none" where none is allowed.
int Named(std::string_view text, const std::vector<std::string>& names, bool noneAllowed)
{
    if (noneAllowed && SameText(text, "none"))
        return -1;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameText(text, names[i]))
            return static_cast<int>(i);
    std::vector<std::string> all = names;
    if (noneAllowed)
        all.emplace_back("none");
    throw Exception("expected " + Listed(all));
}

// Captions separated by commas, in any order, or none.
int Checked(std::string_view text)
{
    if (SameText(Trim(text), "none"))
        return 0;
    static const std::vector<std::string> captions = BoxCaptions();
    unsigned boxes = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view caption = Trim(text.substr(0, comma));
        if (caption.empty())
            throw Exception("a caption expected between commas");
        const unsigned box = 1u << Named(caption, captions, false);
        if (boxes & box)
            throw Exception(Shown(caption) + " named twice");
        boxes |= box;
        if (comma == std::string_view::npos)
            return static_cast<int>(boxes);
        text.remove_prefix(comma + 1);
    }
}

template <class Table, class Name>
std::vector<std::string> NamesOf(const Table& table, Name name)
{
    std::vector<std::string> names;
    for (const auto& entry : table)
        if (const char* named = name(entry))
            names.emplace_back(named);
    return names;
}

} // namespace

std::span<const TKeyRow> Keys()
{
    return keyTable;
}

const TKeyRow& KeyRow(TKey key)
{
    return keyTable[static_cast<std::size_t>(key)];
}

std::optional<TKey> FindKey(std::string_view name)
{
    if (SameText(name, "behavior"))
        return TKey::Behaviour;
    for (const TKeyRow& row : keyTable)
        if (SameText(name, row.name))
            return row.key;
    return std::nullopt;
}

const char* KeyName(TKey key)
{
    return KeyRow(key).name;
}

std::string KeyList(bool settableOnly)
{
    std::vector<std::string> names;
    for (const TKeyRow& row : keyTable)
        if (row.settable || !settableOnly)
            names.emplace_back(row.name);
    return Listed(names, "and");
}

std::string KeysHelp()
{
    const auto names = [](std::vector<std::string> all, const char* more = nullptr) {
        if (more)
            all.emplace_back(more);
        std::string text;
        for (const std::string& name : all)
            text += (text.empty() ? "" : ", ") + name;
        return " (" + text + ")";
    };
    std::string help;
    for (const TKeyRow& row : keyTable) {
        help += help.empty() ? "" : ", ";
        help += row.name;
        switch (row.values) {
        case TValues::Number:
            help += row.highest == most ? " 0 or more" : " " + IntToStr(row.lowest) + ".." + IntToStr(row.highest);
            break;
        case TValues::OnOff:
            help += " on/off";
            break;
        case TValues::Behaviour:
            help += names(BehaviourNames(), "none");
            break;
        case TValues::Motor:
            help += names(MotorNames());
            break;
        case TValues::Boxes:
            help += " (action box captions, comma-separated, or none)";
            break;
        case TValues::Caption:
            help += names(buttonCaptions);
            break;
        }
    }
    return help;
}

const std::vector<std::string>& BehaviourNames()
{
    static const std::vector<std::string> names =
        NamesOf(ActionBoxes, [](const TActionBox& box) { return box.behaviour ? box.caption : nullptr; });
    return names;
}

const std::vector<std::string>& MotorNames()
{
    static const std::vector<std::string> names = NamesOf(MotorLamps, [](const TMotorLamp& lamp) { return lamp.name; });
    return names;
}

int ParseValue(TKey key, std::string_view text)
{
    const TKeyRow& row = KeyRow(key);
    switch (row.values) {
    case TValues::Number:
        return NumberIn(text, row.lowest, row.highest);
    case TValues::OnOff:
        if (SameText(text, "on") || text == "1")
            return 1;
        if (SameText(text, "off") || text == "0")
            return 0;
        throw Exception("expected on, off, 1 or 0");
    case TValues::Behaviour:
        return Named(text, BehaviourNames(), true);
    case TValues::Motor:
        return Named(text, MotorNames(), false);
    case TValues::Boxes:
        return Checked(text);
    case TValues::Caption:
        return Named(text, buttonCaptions, false);
    }
    return 0;
}

std::string ValueText(TKey key, int value)
{
    switch (KeyRow(key).values) {
    case TValues::Number:
        return IntToStr(value);
    case TValues::OnOff:
        return value ? "on" : "off";
    case TValues::Behaviour:
        return value < 0 || value >= int(BehaviourNames().size()) ? "none" : BehaviourNames()[value];
    case TValues::Motor:
        return value < 0 || value >= int(MotorNames().size()) ? "none" : MotorNames()[value];
    case TValues::Boxes: {
        std::string text;
        for (std::size_t i = 0; i < std::size(ActionBoxes); ++i)
            if (value & (1 << i))
                text += (text.empty() ? "" : ", ") + std::string(ActionBoxes[i].caption);
        return text.empty() ? "none" : text;
    }
    case TValues::Caption:
        return value == 0 || value == 1 ? buttonCaptions[value] : "another caption";
    }
    return {};
}

int Read(TKey key, const TBenchState& state)
{
    return state.*KeyRow(key).field;
}

std::string KeyValueText(TKey key, const char* between, int value)
{
    const std::string text = ValueText(key, value);
    const bool blank = text.find(' ') != std::string::npos;
    return std::string(KeyName(key)) + between + (blank ? "\"" + text + "\"" : text);
}

std::string SettingText(const TSetting& setting)
{
    return KeyValueText(setting.key, "=", setting.value);
}
