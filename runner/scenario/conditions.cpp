#include "runner/scenario/conditions.h"

#include <algorithm>
#include <limits>

#include "runner/base/text.h"
#include "runner/scenario/words.h"
#include "vcl/sysutils.h"

namespace {

constexpr int most = std::numeric_limits<int>::max();

struct TCompareText {
    TCompare compare;
    const char* text;
};
// Two-character comparisons first, so that "<=" is not read as "<".
constexpr TCompareText compareTexts[] = {
    {TCompare::NotEqual, "!="}, {TCompare::AtMost, "<="}, {TCompare::AtLeast, ">="},
    {TCompare::Equal, "="},     {TCompare::Less, "<"},    {TCompare::Greater, ">"},
};

} // namespace

std::size_t CompareAt(std::string_view text)
{
    return text.find_first_of("=!<>");
}

const char* CompareText(TCompare compare)
{
    for (const TCompareText& entry : compareTexts)
        if (entry.compare == compare)
            return entry.text;
    return "";
}

std::optional<std::pair<TCompare, std::size_t>> FindCompare(std::string_view text)
{
    for (const TCompareText& entry : compareTexts) {
        const std::string_view written = entry.text;
        if (text.substr(0, written.size()) == written)
            return std::pair{entry.compare, written.size()};
    }
    return std::nullopt;
}

bool Takes(TKey key, TCompare compare)
{
    return compare == TCompare::Equal || compare == TCompare::NotEqual || KeyRow(key).values == TValues::Number;
}

namespace {

// A number key's range as a message says it: "0..255", "0 or more".
std::string RangeText(const TKeyRow& row)
{
    return row.highest == most ? IntToStr(row.lowest) + " or more"
                               : IntToStr(row.lowest) + ".." + IntToStr(row.highest);
}

} // namespace

int ParseCompared(TKey key, TCompare compare, std::string_view text)
{
    const TKeyRow& row = KeyRow(key);
    if (row.values != TValues::Number || compare == TCompare::Equal || compare == TCompare::NotEqual)
        return ParseValue(key, text);
    const std::string_view digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
        return NumberIn(text, row.lowest, row.highest); // throws what the key takes
    const int value = NumberIn(text, std::numeric_limits<int>::min(), most);
    const bool meetable = compare == TCompare::Less ? row.lowest < value
        : compare == TCompare::AtMost               ? row.lowest <= value
        : compare == TCompare::Greater              ? row.highest > value
                                                    : row.highest >= value;
    if (!meetable)
        throw Exception("never holds, as " + std::string(row.name) + " is " + RangeText(row));
    if (value < row.lowest || value > row.highest)
        throw Exception("out of range " + IntToStr(row.lowest) + ".." + IntToStr(row.highest));
    return value;
}

bool Holds(const TCondition& condition, const TBenchState& state)
{
    const int value = Read(condition.key, state);
    switch (condition.compare) {
    case TCompare::Equal:
        return value == condition.value;
    case TCompare::NotEqual:
        return value != condition.value;
    case TCompare::Less:
        return value < condition.value;
    case TCompare::AtMost:
        return value <= condition.value;
    case TCompare::Greater:
        return value > condition.value;
    case TCompare::AtLeast:
        return value >= condition.value;
    }
    return false;
}

bool HoldAll(const std::vector<TCondition>& conditions, const TBenchState& state)
{
    return std::all_of(conditions.begin(), conditions.end(),
                       [&state](const TCondition& condition) { return Holds(condition, state); });
}

std::string ConditionText(const TCondition& condition)
{
    return KeyValueText(condition.key, CompareText(condition.compare), condition.value);
}

std::string ConditionsText(const std::vector<TCondition>& conditions)
{
    std::string text;
    for (const TCondition& condition : conditions)
        text += (text.empty() ? "" : " ") + ConditionText(condition);
    return text;
}
bool IsArrow(const TWord& word)
{
    return !word.quoted && word.text == "=>";
}

TConditionParts SplitCondition(std::string_view text)
{
    const std::size_t at = CompareAt(text);
    if (at == std::string_view::npos)
        throw Exception("'" + Shown(text) + "' is not a condition such as ir=89 or ir<90");
    const std::string_view name = text.substr(0, at);
    const std::optional<TKey> key = FindKey(name);
    if (!key)
        throw Exception("unknown key '" + Shown(name) + "': the keys are " + KeyList());
    const auto compare = FindCompare(text.substr(at));
    if (!compare)
        throw Exception("'" + Shown(text) + "': a comparison is =, !=, <, <=, > or >=");
    if (!Takes(*key, compare->first))
        throw Exception(Shown(text) + ": " + KeyName(*key) + " takes = and != only");
    return {*key, compare->first, at + compare->second};
}

namespace {

// A condition written against the arrow: "=>motor=Left", "ir<90=>", "ir<90=>motor=Left".
bool JoinsArrow(const std::string& text)
{
    const std::size_t arrow = text.find("=>");
    if (arrow == std::string::npos)
        return false;
    const std::string after = text.substr(arrow + 2);
    return arrow == 0 || after.empty() || CompareAt(after) != std::string::npos;
}

// Words i up to end as one condition in quotes: behaviour="Collision Avoid".
std::string QuotedCondition(const std::vector<TWord>& words, std::size_t i, std::size_t end)
{
    const std::string& first = words[i].text;
    const std::size_t at = CompareAt(first);
    const std::size_t valueAt = at + FindCompare(std::string_view(first).substr(at))->second;
    std::string value = first.substr(valueAt);
    for (std::size_t next = i + 1; next < end; ++next)
        value += " " + words[next].text;
    return Shown(first.substr(0, valueAt) + Quoted(value));
}

// When a value that does not parse is followed by words that are no conditions, and with them
// it would parse, the hint to write it in quotes.
std::string BlankHint(const std::vector<TWord>& words, std::size_t i, std::size_t last, TKey key, std::size_t valueAt)
{
    std::string value = words[i].text.substr(valueAt);
    for (std::size_t next = i + 1; next < last && next <= i + 3; ++next) {
        if (CompareAt(words[next].text) != std::string::npos || IsArrow(words[next]))
            break;
        value += " " + words[next].text;
        try {
            ParseValue(key, value);
            return "; a value with blanks goes in double quotes: " + QuotedCondition(words, i, next + 1);
        } catch (const Exception&) {
        }
    }
    return {};
}

TCondition Condition(const std::vector<TWord>& words, std::size_t i, std::size_t last)
{
    const std::string& text = words[i].text;
    if (!words[i].quoted && JoinsArrow(text))
        throw Exception("'" + Shown(text) +
                        "': => stands apart from the conditions; write a blank before and after it");
    const TConditionParts parts = SplitCondition(text);
    const std::string_view value = std::string_view(text).substr(parts.valueAt);
    try {
        return {parts.key, parts.compare, ParseCompared(parts.key, parts.compare, value)};
    } catch (const Exception& e) {
        throw Exception(Shown(text) + ": " + e.Message() + BlankHint(words, i, last, parts.key, parts.valueAt));
    }
}

} // namespace

std::vector<TCondition> ReadConditions(const std::vector<TWord>& words, std::size_t first, std::size_t last)
{
    if (first >= last)
        throw Exception(words.front().text + " takes conditions after it, such as ir=89 or ir<90");
    std::vector<TCondition> conditions;
    for (std::size_t i = first; i < last; ++i) {
        const TCondition condition = Condition(words, i, last);
        for (const TCondition& earlier : conditions)
            if (earlier.key == condition.key && earlier.compare == condition.compare)
                throw Exception(std::string(KeyName(condition.key)) + CompareText(condition.compare) +
                                " given twice on one line");
        conditions.push_back(condition);
    }
    return conditions;
}
