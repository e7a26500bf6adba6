#include "runner/scenario/scenario.h"

#include <algorithm>
#include <filesystem>

#include "runner/base/systempath.h"
#include "runner/base/text.h"
#include "runner/base/textfile.h"
#include "runner/base/timetext.h"
#include "runner/scenario/conditions.h"
#include "runner/scenario/loaderror.h"
#include "runner/scenario/words.h"

namespace {

class ScenarioReader;
using TReadStep = void (ScenarioReader::*)(const std::vector<TWord>&);

struct TStepName {
    const char* name;
    TReadStep read;
};

class ScenarioReader {
public:
    ScenarioReader(const std::string& path, TLogCache& logs, std::vector<std::string>* read)
        : path_(path),
          logs_(logs),
          read_(read)
    {
        scenario_.path = path;
    }

    TScenario Read(std::string_view text)
    {
        ForEachLine(text, [this](int number, std::string_view line) {
            line_ = number;
            ReadLine(line);
        });
        if (scenario_.name.empty())
            scenario_.name = StemOf(path_);
        return std::move(scenario_);
    }

    void AddInput(const std::string& realPath)
    {
        if (std::find(scenario_.inputs.begin(), scenario_.inputs.end(), realPath) == scenario_.inputs.end())
            scenario_.inputs.push_back(realPath);
        if (read_ && std::find(read_->begin(), read_->end(), realPath) == read_->end())
            read_->push_back(realPath);
    }

    void Name(const std::vector<TWord>& words)
    {
        if (named_)
            Fail("scenario names the scenario only as its first step");
        if (words.size() != 2 || words[1].text.empty())
            Fail("scenario takes one name; write a name with blanks in double quotes");
        scenario_.name = words[1].text;
    }

    void Set(const std::vector<TWord>& words)
    {
        std::vector<TSetting> settings;
        for (const TCondition& condition : Conditions(words, 1, words.size())) {
            if (!KeyRow(condition.key).settable)
                Fail(std::string("set takes ") + KeyList(true) + ", not " + KeyName(condition.key));
            if (condition.compare != TCompare::Equal)
                Fail(std::string("set gives a value: write ") + KeyName(condition.key) + "=" +
                     ValueText(condition.key, condition.value));
            settings.push_back({condition.key, condition.value});
        }
        Add(TStepKind::Set).settings = std::move(settings);
    }

    void Press(const std::vector<TWord>& words)
    {
        static constexpr std::pair<const char*, TPressed> targets[] = {
            {"stop", TPressed::Stop}, {"go", TPressed::Go}, {"up", TPressed::Up}, {"down", TPressed::Down}};
        if (words.size() == 2)
            for (const auto& [name, pressed] : targets)
                if (SameText(words[1].text, name)) {
                    Add(TStepKind::Press).pressed = pressed;
                    return;
                }
        Fail("press takes stop or go (the button) or up or down (the battery's arrows)");
    }

    void Type(const std::vector<TWord>& words)
    {
        if (words.size() != 2)
            Fail("type takes one text in double quotes: type \"50\"");
        Add(TStepKind::Type).text = words[1].text;
    }

    void Wait(const std::vector<TWord>& words) { Add(TStepKind::Wait).ms = Duration(words, 1); }

    void Expect(const std::vector<TWord>& words)
    {
        Add(TStepKind::Expect).conditions = Conditions(words, 1, words.size());
    }

    void WaitUntil(const std::vector<TWord>& words)
    {
        std::size_t within = 1;
        while (within < words.size() && !(!words[within].quoted && SameText(words[within].text, "within")))
            ++within;
        if (within == words.size())
            Fail("wait-until needs 'within' and a duration after its conditions");
        std::vector<TCondition> conditions = Conditions(words, 1, within);
        const std::int64_t ms = Duration(words, within + 1);
        TStep& step = Add(TStepKind::WaitUntil);
        step.conditions = std::move(conditions);
        step.ms = ms;
    }

    void Replay(const std::vector<TWord>& words)
    {
        if (words.size() != 2 || words[1].text.empty())
            Fail("replay takes one file; write a path with blanks in double quotes");
        const std::string path = PathString(SystemPath(path_).parent_path() / SystemPath(words[1].text));
        const std::string real = RealPath(path);
        std::shared_ptr<const TSensorLog>& log = logs_[real];
        AddInput(real);
        if (!log) {
            try {
                log = std::make_shared<const TSensorLog>(LoadSensorLog(path, path_, line_));
            } catch (...) {
                logs_.erase(real);
                throw;
            }
        }
        TStep& step = Add(TStepKind::Replay);
        step.text = words[1].text;
        step.log = log;
    }

    void Always(const std::vector<TWord>& words) { Rule(words, TRule::TKind::Always); }
    void Never(const std::vector<TWord>& words) { Rule(words, TRule::TKind::Never); }

    static const std::vector<TStepName>& StepNames();

private:
    void ReadLine(std::string_view text)
    {
        std::vector<TWord> words;
        try {
            words = Words(text);
        } catch (const Exception& e) {
            Fail(e.Message());
        }
        if (words.empty())
            return;
        const std::string& name = words.front().text;
        const auto& names = StepNames();
        const auto step = std::find_if(names.begin(), names.end(),
                                       [&name](const TStepName& entry) { return SameText(name, entry.name); });
        if (step == names.end()) {
            std::vector<std::string> all;
            all.reserve(names.size());
            for (const TStepName& entry : names)
                all.emplace_back(entry.name);
            Fail("unknown step '" + Shown(name) + "': a step is " + Listed(all));
        }
        (this->*step->read)(words);
        named_ = true; // a name may only come first
    }

    TStep& Add(TStepKind kind)
    {
        TStep& step = scenario_.steps.emplace_back();
        step.kind = kind;
        step.line = line_;
        return step;
    }

    void Rule(const std::vector<TWord>& words, TRule::TKind kind)
    {
        const char* name = kind == TRule::TKind::Always ? "always" : "never";
        const auto arrow = std::find_if(words.begin() + 1, words.end(), IsArrow);
        if (arrow != words.end() && std::find_if(arrow + 1, words.end(), IsArrow) != words.end())
            Fail(std::string(name) + " takes one =>");
        if (arrow != words.end() && kind == TRule::TKind::Never)
            Fail("never takes no =>: write always ... => ... for a rule that applies only sometimes");
        auto rule = std::make_shared<TRule>();
        rule->kind = kind;
        const std::size_t split = static_cast<std::size_t>(arrow - words.begin());
        if (arrow != words.end()) {
            if (split == 1)
                Fail("always takes conditions before =>");
            if (split + 1 == words.size())
                Fail("always takes conditions after =>");
            rule->when = Conditions(words, 1, split);
            rule->then = Conditions(words, split + 1, words.size());
        } else {
            rule->then = Conditions(words, 1, words.size());
        }
        rule->text = std::string(name) + " " +
            (rule->Guarded() ? ConditionsText(rule->when) + " => " + ConditionsText(rule->then)
                             : ConditionsText(rule->then));
        Add(TStepKind::Rule).rule = std::move(rule);
    }

    // Conditions from `first` up to `last`, as conditions.h reads them.
    std::vector<TCondition> Conditions(const std::vector<TWord>& words, std::size_t first, std::size_t last)
    {
        try {
            return ReadConditions(words, first, last);
        } catch (const Exception& e) {
            Fail(e.Message());
        }
    }

    // N s or N ms from `first` on, as one word or two; N a whole number.
    std::int64_t Duration(const std::vector<TWord>& words, std::size_t first)
    {
        if (first >= words.size() || words.size() - first > 2)
            Fail(DurationExpected);
        std::string text = words[first].text;
        if (words.size() - first == 2)
            text += words[first + 1].text;
        try {
            return ParseDuration(text);
        } catch (const Exception& e) {
            Fail(e.Message());
        }
    }

    [[noreturn]] void Fail(const std::string& what) const { throw ELoadError(path_, line_, what); }

    std::string path_;
    TLogCache& logs_;
    std::vector<std::string>* read_;
    int line_ = 0;
    bool named_ = false;
    TScenario scenario_;
};

const std::vector<TStepName>& ScenarioReader::StepNames()
{
    static const std::vector<TStepName> names{
        {"scenario", &ScenarioReader::Name},
        {"set", &ScenarioReader::Set},
        {"press", &ScenarioReader::Press},
        {"type", &ScenarioReader::Type},
        {"wait", &ScenarioReader::Wait},
        {"expect", &ScenarioReader::Expect},
        {"wait-until", &ScenarioReader::WaitUntil},
        {"replay", &ScenarioReader::Replay},
        {"always", &ScenarioReader::Always},
        {"never", &ScenarioReader::Never},
    };
    return names;
}

TScenario Parse(std::string_view text, const std::string& path, TLogCache& logs, std::vector<std::string>* read)
{
    ScenarioReader reader(path, logs, read);
    reader.AddInput(RealPath(path));
    return reader.Read(text);
}

} // namespace

TScenario ParseScenario(std::string_view text, const std::string& path, TLogCache& logs, std::vector<std::string>* read)
{
    return Parse(text, path, logs, read);
}

TScenario ParseScenario(std::string_view text, const std::string& path)
{
    TLogCache logs;
    return Parse(text, path, logs, nullptr);
}

TScenario LoadScenario(const std::string& path, TLogCache& logs, std::vector<std::string>* read, std::string* text)
{
    if (read)
        read->push_back(RealPath(path));
    std::string content;
    try {
        content = ReadTextFile(path, ScenarioFileLimit);
    } catch (const Exception& e) {
        throw ELoadError(path, "cannot read: " + e.Message());
    }
    if (text)
        *text = content;
    return Parse(content, path, logs, read);
}

TScenario LoadScenario(const std::string& path)
{
    TLogCache logs;
    return LoadScenario(path, logs);
}
