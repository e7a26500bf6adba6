#pragma once
// The keys a scenario sets and reads, one row each: its name, the values it takes, whether an
// operator sets it, where the bench's state holds it and its column in the trace. Parsing,
// messages, conditions, the bench and the trace all read this one table. Names match in any case.
//
//   key        values                                          held as
//   ir         0..255                                          the number
//   bumper     on, off, 1, 0                                   1 on, 0 off
//   battery    0..120                                          the number
//   time       0 or more                                       the number
//   behaviour  Retreat, Collision Avoid, Wander, none          its place in priority order from 0;
//                                                              -1 for none
//   motor      Forward, Reverse, Left, Right, Off              its lamp's index in the window's lamps
//   checked    action box captions, comma-separated, or none   one bit a box, in table order
//   button     Stop, Go                                        0 Stop, 1 Go
//
// A condition compares a key with a value: KEY=VALUE and KEY!=VALUE for every key, and for the
// number keys also KEY<N, KEY<=N, KEY>N and KEY>=N.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runner/scenario/benchstate.h"

enum class TKey { Ir, Bumper, Battery, Time, Behaviour, Motor, Checked, Button };

// What a key's values are, and so how they are read and written.
enum class TValues { Number, OnOff, Behaviour, Motor, Boxes, Caption };

struct TKeyRow {
    TKey key;
    const char* name;
    TValues values;
    int lowest; // Number: the range
    int highest;
    bool settable;           // an operator sets it: in set steps and as a replayed log's column
    int TBenchState::*field; // where the bench's state holds it
    const char* column;      // its column in the trace; null where it has none or several
};

std::span<const TKeyRow> Keys();
const TKeyRow& KeyRow(TKey key);

// The key of that name ("behavior" is behaviour too); none when there is no such key.
std::optional<TKey> FindKey(std::string_view name);
const char* KeyName(TKey key);
// "ir, bumper, battery, time, behaviour, motor, checked and button", or the settable ones only.
std::string KeyList(bool settableOnly = false);

// Each key with the values it takes, for a help text: "ir 0..255, bumper on/off, ...".
std::string KeysHelp();

// The value the text gives the key. Throws Exception saying what the key takes.
int ParseValue(TKey key, std::string_view text);
// The value as a scenario writes it: "Collision Avoid", "on", "Retreat, Wander", "none".
std::string ValueText(TKey key, int value);

// What the bench's state holds for the key.
int Read(TKey key, const TBenchState& state);

// The behaviours in priority order, and the motor commands in the order of the window's lamps,
// as the window names them.
const std::vector<std::string>& BehaviourNames();
const std::vector<std::string>& MotorNames();

// A value an operator gives a key: set steps and replayed rows.
struct TSetting {
    TKey key;
    int value;
};
// The key and value, quoted where the value holds a blank: behaviour="Collision Avoid".
std::string SettingText(const TSetting& setting);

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
