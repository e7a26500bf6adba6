#pragma once
// The behaviours and the fixed-priority arbiter over them: Retreat, then Collision Avoid,
// then Wander. A behaviour returns 1 when it fired, having issued its motor command, else 0.
#include <cstdint>

// Collision Avoid fires while the IR reading is below this.
constexpr std::int32_t IR_COLLISION_BELOW = 90;

std::int32_t Retreat();        // bumper exactly 1: reverse
std::int32_t CollisionAvoid(); // IR below IR_COLLISION_BELOW: turn left
std::int32_t Wander();         // always: forward

// One pass: the first behaviour that fires drives the motors and has its box checked; the
// boxes of the behaviours above it are unchecked, those below it are left as they were.
void Arbitrate();
