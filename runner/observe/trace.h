#pragma once
// A run's trace: one CSV row for each arbiter pass, written as the run goes, so a day of ticks
// costs no memory, and renamed into place only when whole. The header:
//
//   pass,t_s,cause,line,ir,bumper,battery,time,behaviour,motor,retreat,collision_avoid,call_for_help,wander
//
// pass counts from 0, the window's opening; t_s is virtual seconds, with decimals where needed;
// cause is start, set, press, tick or replay; line the scenario line that caused it, empty for
// ticks and the start; bumper 0 or 1; behaviour and motor as the window names them; then each
// action box, top to bottom, 0 or 1.
#include <string>

#include "runner/base/outputfile.h"
#include "runner/observe/runoutput.h"

class TTrace final : public TRunOutput {
public:
    explicit TTrace(const std::string& path);

    // Creates the temporary file and writes the header; false when it cannot.
    bool Open();
    void Pass(const TPass& pass) override;
    // Writes what is left and puts the file in place; an empty answer, or what went wrong.
    std::string Commit();
    // Commits the file: its path as written, or the problem.
    void Write(const std::string& title, TRunFiles& files, std::vector<std::string>& problems) override;
    // The run could not finish its outputs: nothing is put in place.
    void Discard() { file_.Discard(); }
    const std::string& Problem() const { return file_.Problem(); }

private:
    TOutputFile file_;
    std::string row_;
};
