#pragma once
// The keys a scenario sets and reads, and the values each takes, written and read back the way a
// scenario writes them. Names match in any case.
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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TKey { Ir, Bumper, Battery, Time, Behaviour, Motor, Checked, Button };

struct TSetting {
    TKey key;
    int value;
};
// A condition names the value a key must have.
using TCondition = TSetting;

// The behaviours in priority order, and the motor commands in the order of the window's lamps,
// as the window names them.
const std::vector<const char*>& BehaviourNames();
const std::vector<const char*>& LampNames();

// The key of that name ("behavior" is behaviour too); none when there is no such key.
std::optional<TKey> FindKey(std::string_view name);
const char* KeyName(TKey key);

// The value the text gives the key. Throws Exception saying what the key takes.
int ParseValue(TKey key, std::string_view text);

// The value as a scenario writes it: "Collision Avoid", "on", "Retreat, Wander", "none".
std::string ValueText(TKey key, int value);
// The key and value, quoted where the value holds a blank: behaviour="Collision Avoid".
std::string SettingText(const TSetting& setting);
