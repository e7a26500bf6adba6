#include "runner/explore/counterexample.h"

#include "runner/base/systempath.h"
#include "runner/base/text.h"
#include "vcl/sysutils.h"

namespace {

std::string Capitalised(std::string text)
{
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

} // namespace

TCounterexampleFiles CounterexampleFiles(const TScenario& scenario, const TBrokenRule& broken, std::uint64_t seed,
                                         const std::string& path, const std::string& found)
{
    const std::string line = IntToStr(broken.line);
    const std::string beside = JoinedPath(PathString(SystemPath(scenario.path).parent_path()),
                                          StemOf(scenario.path) + "." + line + ".counterexample.scn");
    const std::string seedText = std::to_string(seed);
    const std::string rule = PathText(scenario.path) + ":" + line;
    std::vector<std::string> comments{"Counterexample to " + rule + ", found by tavrelo-run --explore --seed " +
                                      seedText + ", walk " + IntToStr(broken.walk) + ", shrunk from " +
                                      Counted(static_cast<long long>(broken.found.size()), "step", "steps")};
    if (const std::string note = ShrinkNote(broken.shrunk); !note.empty())
        comments.push_back(Capitalised(note) + ".");
    TCounterexampleFiles files;
    files.counterexample = WriteWalk(scenario, broken.shrunk.walk, broken.shrunk.captions,
                                     {comments, scenario.name + ": counterexample to line " + line,
                                      path.empty() ? beside : path, OtherRules(scenario, broken.line)});
    files.found = WalkFile(scenario, broken.found, broken.captions,
                           {{"Walk " + IntToStr(broken.walk) + " of tavrelo-run --explore --seed " + seedText + " on " +
                             PathText(scenario.path) + ", as found: it breaks " + rule},
                            scenario.name + ": walk " + IntToStr(broken.walk),
                            found.empty() ? beside : found,
                            broken.leftOut});
    return files;
}
