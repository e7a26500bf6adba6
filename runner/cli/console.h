#pragma once
// The console of a run: each file's line on standard output, its status's word first; failures,
// notes and problems on standard error, a line each.
#include <string>

#include "runner/run/status.h"

void Print(const std::string& line);
void PrintResult(TStatus status, const std::string& text);
void PrintError(const std::string& line);
