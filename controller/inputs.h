#pragma once
// The robot's four sensor inputs, each named by a channel code.
#include <cstdint>

constexpr std::int32_t INPUT_IR = 101;
constexpr std::int32_t INPUT_BUMPER = 102;
constexpr std::int32_t INPUT_BATTVOLT = 103;
constexpr std::int32_t INPUT_TIME = 104;

extern std::int32_t G_IR_Data;       // infrared ranger reading, 0 to 255 from the window
extern std::int32_t G_Bumper_Data;   // bumper switch: 0 off, 1 on
extern std::int32_t G_BattVolt_Data; // battery voltage in tenths of a volt
extern std::int32_t G_Time_Data;     // elapsed ticks

// IR 100, bumper 0, battery 96, time 0: what the window's controls show when it opens.
void InitInputs();
// Stores the value unchanged on the channel's input; an unknown channel stores nothing.
void SetInput(std::int32_t channel, std::int32_t value);
