/*
 * Holds the latest readings in plain globals; storing one neither checks its range nor starts an
 * arbiter pass.
 */
#include "controller/inputs.h"

// Until InitInputs runs, IR is 0, below the threshold of 90, so a pass would turn left.
std::int32_t G_IR_Data = 0;
std::int32_t G_Bumper_Data = 0;
std::int32_t G_BattVolt_Data = 0;
std::int32_t G_Time_Data = 0;

void InitInputs()
{
    G_Time_Data = 0;
    G_IR_Data = 100;
    G_Bumper_Data = 0;
    G_BattVolt_Data = 96;
}

void SetInput(std::int32_t channel, std::int32_t value)
{
    switch (channel) {
    case INPUT_IR:
        G_IR_Data = value;
        break;
    case INPUT_BUMPER:
        G_Bumper_Data = value;
        break;
    case INPUT_BATTVOLT:
        G_BattVolt_Data = value;
        break;
    case INPUT_TIME:
        G_Time_Data = value;
        break;
    default:
        break;
    }
}
