#pragma once
// A run's trace: one CSV row for each arbiter pass, written as the run goes, so a day of ticks
// costs no memory. The header:
//
//   pass,t_s,cause,line,ir,bumper,battery,time,behaviour,motor,retreat,collision_avoid,call_for_help,wander
//
// pass counts from 0, the window's opening; t_s is virtual seconds, with decimals where needed;
// cause is start, set, tick or replay; line the scenario line that caused it, empty for ticks and
// the start; bumper 0 or 1; behaviour and motor as the window names them; then each action box,
// top to bottom, 0 or 1.
#include <cstdio>
#include <string>

#include "runner/run.h"

class TTrace {
public:
    TTrace() = default;
    ~TTrace();
    TTrace(const TTrace&) = delete;
    TTrace& operator=(const TTrace&) = delete;

    // Creates the file and writes the header; an empty answer, or what went wrong.
    std::string Open(const std::string& path);
    void Add(const TPass& pass);
    // Writes what is left and closes the file; an empty answer, or what went wrong.
    std::string Close();

private:
    void Flush();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string buffer_; // rows not yet written
    bool failed_ = false;
};
