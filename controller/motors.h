#pragma once
// The motor command, shown on the window's five motor lamps.
#include <cstdint>

constexpr std::int32_t MOTOR_FORWARD = 401;
constexpr std::int32_t MOTOR_REVERSE = 402;
constexpr std::int32_t MOTOR_LEFT = 403;
constexpr std::int32_t MOTOR_RIGHT = 404;
constexpr std::int32_t MOTOR_OFF = 405;

// Darkens all five lamps, then lights the command's own; an unknown command leaves all dark.
void SetMotors(std::int32_t command);
