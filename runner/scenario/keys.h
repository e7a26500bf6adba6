#pragma once
// The keys a scenario sets and reads, one row each: its name, the values it takes, whether an
// operator sets it and how often a walk does, which of the controller's inputs it is, where the
// bench's state holds it and its column in the trace. The reader, messages, conditions, the
// window's state, the run's state text, walks, coverage, sensor logs and the trace all read this
// one table; the bench and the live session add which control of the window sets an input
// (run/inputcontrols.h). Names match in any case.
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
// Conditions on the keys are in conditions.h.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runner/scenario/benchstate.h"

enum class TKey { Ir, Bumper, Battery, Time, Behaviour, Motor, Checked, Button };
constexpr std::size_t KeyCount = 8;
// The keys an operator sets, the first in the table: ir, bumper and battery.
constexpr std::size_t SettableKeyCount = 3;

// What a key's values are, and so how they are read and written.
enum class TValues { Number, OnOff, Behaviour, Motor, Boxes, Caption };

struct TKeyRow {
    TKey key;
    const char* name;
    TValues values;
    int lowest; // Number: the range
    int highest;
    bool settable;             // an operator sets it: in set steps and as a replayed log's column
    int walkShare;             // settable: how often a walk sets it, against the other inputs
    const std::int32_t* input; // the controller's input it is; null for what the window shows
    int TBenchState::*field;   // where the bench's state holds it
    const char* column;        // its column in the trace; null where it has none or several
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
// The same with another comparison between them: ir<90.
std::string KeyValueText(TKey key, const char* between, int value);

// A whole number from `lowest` to `highest`. Throws Exception saying which numbers it takes.
int NumberIn(std::string_view text, int lowest, int highest);
