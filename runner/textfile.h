#pragma once
// The whole of a text file, for the scenario reader and the sensor logs it replays.
#include <string>

// Throws Exception saying why the file cannot be read: "it is a folder", or the system's reason.
std::string ReadTextFile(const std::string& path);
