#pragma once
// Conditions on the keys, as steps and rules write them: a key, a comparison and a value, such as
// ir<90 or behaviour="Collision Avoid". KEY=VALUE and KEY!=VALUE for every key, and for the
// number keys also KEY<N, KEY<=N, KEY>N and KEY>=N.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/scenario/benchstate.h"
#include "runner/scenario/keys.h"
#include "runner/scenario/words.h"

enum class TCompare { Equal, NotEqual, Less, AtMost, Greater, AtLeast };

struct TCondition {
    TKey key;
    TCompare compare;
    int value;
};

// "=", "!=", "<", "<=", ">", ">=".
const char* CompareText(TCompare compare);
// The comparison a condition's text starts with, and its length; none when it starts with none.
std::optional<std::pair<TCompare, std::size_t>> FindCompare(std::string_view text);
// Whether the key takes the comparison: the name keys take = and != only.
bool Takes(TKey key, TCompare compare);
// Where a condition's comparison starts: after the key's letters, at the first of = ! < >; npos
// when it has none.
std::size_t CompareAt(std::string_view text);

// A condition's text taken apart: "ir<=90" is the key ir and the comparison <=, its value from
// `valueAt` on.
struct TConditionParts {
    TKey key;
    TCompare compare;
    std::size_t valueAt;
};
// Throws Exception saying what is wrong: no comparison, an unknown key, a comparison the key
// does not take.
TConditionParts SplitCondition(std::string_view text);

// The value of a condition's text with that comparison. Throws Exception saying what the key
// takes, or that no value of the key's range can meet it: "never holds, as ir is 0..255" for
// ir>255 or ir<0.
int ParseCompared(TKey key, TCompare compare, std::string_view text);

bool Holds(const TCondition& condition, const TBenchState& state);
bool HoldAll(const std::vector<TCondition>& conditions, const TBenchState& state);
// As a scenario writes it: ir<90, behaviour="Collision Avoid".
std::string ConditionText(const TCondition& condition);
// The conditions with a blank between.
std::string ConditionsText(const std::vector<TCondition>& conditions);

// Whether the word is the arrow of a rule with a left side: => unquoted.
bool IsArrow(const TWord& word);
// The conditions of a line, words `first` up to `last`: at least one, a key twice only with two
// different comparisons. Throws Exception saying what is wrong, with a hint where a value with
// blanks lacks its quotes.
std::vector<TCondition> ReadConditions(const std::vector<TWord>& words, std::size_t first, std::size_t last);
