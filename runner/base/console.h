#pragma once
// The console the runner writes to.
#include <cstdio>

// Whether the stream is a terminal that shows the progress line, which rewrites itself with the
// escape sequence that erases a line.
bool IsTerminal(std::FILE* stream);

// Standard output and error carry UTF-8, and a console shows it as such (on Windows the console's
// own code page would turn it into other characters) while the program runs.
void UseUtf8Console();
