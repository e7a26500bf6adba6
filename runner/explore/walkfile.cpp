#include "runner/explore/walkfile.h"

#include <algorithm>
#include <filesystem>

#include "runner/base/systempath.h"
#include "runner/base/textfile.h"

namespace {

bool LeftOut(const std::vector<int>& leftOut, int line)
{
    return std::find(leftOut.begin(), leftOut.end(), line) != leftOut.end();
}

// A replayed log named from the folder the file stands in.
std::string LogPathFrom(const TStep& step, const std::string& folder)
{
    if (folder.empty() || !step.log)
        return step.text;
    // From the folder's real path, as the system resolves ".." from where the file really stands.
    const std::filesystem::path relative =
        SystemPath(RealPath(step.log->path)).lexically_relative(SystemPath(RealPath(folder)));
    // With '/' on every system, so that the file reads the same everywhere.
    return relative.empty() ? RealPath(step.log->path) : GenericPathString(relative);
}

// Adds the line to the text, the number of its first line given to the step it writes.
void Append(TWrittenWalk& written, const std::string& line, int& number)
{
    written.text += line + "\n";
    number += 1 + static_cast<int>(std::count(line.begin(), line.end(), '\n'));
}

} // namespace

TScenario WithWalk(const TScenario& scenario, const std::vector<TStep>& walk, const std::vector<int>& leftOut)
{
    TScenario with;
    with.path = scenario.path;
    with.name = scenario.name;
    with.steps.reserve(scenario.steps.size() + walk.size());
    for (const TStep& step : scenario.steps)
        if (step.kind != TStepKind::Rule || !LeftOut(leftOut, step.line))
            with.steps.push_back(step);
    with.steps.insert(with.steps.end(), walk.begin(), walk.end());
    return with;
}

std::vector<int> OtherRules(const TScenario& scenario, int line)
{
    std::vector<int> others;
    for (const TStep& step : scenario.steps)
        if (step.kind == TStepKind::Rule && step.line != line)
            others.push_back(step.line);
    return others;
}

TWrittenWalk WriteWalk(const TScenario& scenario, const std::vector<TStep>& walk, const std::vector<int>& captions,
                       const TWalkFile& file)
{
    TWrittenWalk written;
    written.scenario = WithWalk(scenario, walk, file.leftOut);
    written.scenario.path = file.path;
    written.scenario.name = file.name;
    const std::string folder = PathString(SystemPath(file.path).parent_path());
    int line = 1;
    for (const std::string& comment : file.comments)
        Append(written, "# " + comment, line);
    Append(written, "scenario " + Quoted(file.name), line);
    std::size_t press = 0;
    for (TStep& step : written.scenario.steps) {
        if (step.kind == TStepKind::Press && step.pressed == TPressed::Button)
            step.pressed = press < captions.size() && captions[press++] == 1 ? TPressed::Go : TPressed::Stop;
        else if (step.kind == TStepKind::Replay)
            step.text = LogPathFrom(step, folder); // the log named from where the file will stand
        step.line = line;
        Append(written, StepText(step), line);
    }
    return written;
}

std::string WalkFile(const TScenario& scenario, const std::vector<TStep>& walk, const std::vector<int>& captions,
                     const TWalkFile& file)
{
    return WriteWalk(scenario, walk, captions, file).text;
}
