#pragma once
// Handing this process over to another program of ours, as exec does: same process, same
// arguments, same standard streams.
#include <string>
#include <vector>

// The folder this program's file is in; empty when the system does not say.
std::string ProgramFolder();

// Replaces this process with the program at `path`, started by the name `name` with `arguments`
// after it. Returns only when it cannot, with the system's reason.
std::string ReplaceProcess(const std::string& path, const std::string& name, const std::vector<std::string>& arguments);
