#include "runner/scenario/scenario.h"

#include <algorithm>
#include <filesystem>

#include "runner/base/text.h"
#include "runner/base/textfile.h"
#include "runner/base/timetext.h"
#include "runner/scenario/loaderror.h"

namespace {

// A word of a line, its quotes taken away.
struct Word {
    std::string text;
    bool quoted = false; // some of it was in quotes
};

// The words of a line up to its comment. Throws Exception on an unclosed quote.
std::vector<Word> Words(std::string_view line)
{
    std::vector<Word> words;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size() || line[i] == '#')
            return words;
        Word word;
        bool quoted = false;
        for (; i < line.size() && (quoted || (!IsBlank(line[i]) && line[i] != '#')); ++i) {
            const char c = line[i];
            if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
                word.text += '"'; // two quotes inside quotes stand for one
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
                word.quoted = true;
            } else {
                word.text += c;
            }
        }
        if (quoted)
            throw Exception("unclosed quote");
        words.push_back(std::move(word));
    }
}

// Where a condition's comparison starts: after the key's letters.
std::size_t CompareAt(const std::string& text)
{
    return text.find_first_of("=!<>");
}

bool IsArrow(const Word& word)
{
    return !word.quoted && word.text == "=>";
}

// A condition written against the arrow: "=>motor=Left", "ir<90=>", "ir<90=>motor=Left".
bool JoinsArrow(const std::string& text)
{
    const std::size_t arrow = text.find("=>");
    if (arrow == std::string::npos)
        return false;
    const std::string after = text.substr(arrow + 2);
    return arrow == 0 || after.empty() || CompareAt(after) != std::string::npos;
}

class ScenarioReader;
using TReadStep = void (ScenarioReader::*)(const std::vector<Word>&);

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

    void Name(const std::vector<Word>& words)
    {
        if (named_)
            Fail("scenario names the scenario only as its first step");
        if (words.size() != 2 || words[1].text.empty())
            Fail("scenario takes one name; write a name with blanks in double quotes");
        scenario_.name = words[1].text;
    }

    void Set(const std::vector<Word>& words)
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

    void Press(const std::vector<Word>& words)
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

    void Type(const std::vector<Word>& words)
    {
        if (words.size() != 2)
            Fail("type takes one text in double quotes: type \"50\"");
        Add(TStepKind::Type).text = words[1].text;
    }

    void Wait(const std::vector<Word>& words) { Add(TStepKind::Wait).ms = Duration(words, 1); }

    void Expect(const std::vector<Word>& words)
    {
        Add(TStepKind::Expect).conditions = Conditions(words, 1, words.size());
    }

    void WaitUntil(const std::vector<Word>& words)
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

    void Replay(const std::vector<Word>& words)
    {
        if (words.size() != 2 || words[1].text.empty())
            Fail("replay takes one file; write a path with blanks in double quotes");
        const std::string path = (std::filesystem::path(path_).parent_path() / words[1].text).string();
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

    void Always(const std::vector<Word>& words) { Rule(words, TRule::TKind::Always); }
    void Never(const std::vector<Word>& words) { Rule(words, TRule::TKind::Never); }

    static const std::vector<TStepName>& StepNames();

private:
    void ReadLine(std::string_view text)
    {
        std::vector<Word> words;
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

    void Rule(const std::vector<Word>& words, TRule::TKind kind)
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

    // Conditions from `first` up to `last`, at least one; a key may stand twice only with two
    // different comparisons.
    std::vector<TCondition> Conditions(const std::vector<Word>& words, std::size_t first, std::size_t last)
    {
        if (first >= last)
            Fail(words.front().text + " takes conditions after it, such as ir=89 or ir<90");
        std::vector<TCondition> conditions;
        for (std::size_t i = first; i < last; ++i) {
            const TCondition condition = Condition(words, i, last);
            for (const TCondition& earlier : conditions)
                if (earlier.key == condition.key && earlier.compare == condition.compare)
                    Fail(std::string(KeyName(condition.key)) + CompareText(condition.compare) +
                         " given twice on one line");
            conditions.push_back(condition);
        }
        return conditions;
    }

    TCondition Condition(const std::vector<Word>& words, std::size_t i, std::size_t last)
    {
        const std::string& text = words[i].text;
        const std::size_t at = CompareAt(text);
        if (!words[i].quoted && JoinsArrow(text))
            Fail("'" + Shown(text) + "': => stands apart from the conditions; write a blank before and after it");
        if (at == std::string::npos)
            Fail("'" + Shown(text) + "' is not a condition such as ir=89 or ir<90");
        const std::string_view name = std::string_view(text).substr(0, at);
        const std::optional<TKey> key = FindKey(name);
        if (!key)
            Fail("unknown key '" + Shown(name) + "': the keys are " + KeyList());
        const auto compare = FindCompare(std::string_view(text).substr(at));
        if (!compare)
            Fail("'" + Shown(text) + "': a comparison is =, !=, <, <=, > or >=");
        if (!Takes(*key, compare->first))
            Fail(Shown(text) + ": " + KeyName(*key) + " takes = and != only");
        const std::string_view value = std::string_view(text).substr(at + compare->second);
        try {
            return {*key, compare->first, ParseCompared(*key, compare->first, value)};
        } catch (const Exception& e) {
            Fail(Shown(text) + ": " + e.Message() + BlankHint(words, i, last, *key, at + compare->second));
        }
    }

    // When a value that does not parse is followed by words that are no conditions, and with them
    // it would parse, the hint to write it in quotes.
    std::string BlankHint(const std::vector<Word>& words, std::size_t i, std::size_t last, TKey key,
                          std::size_t valueAt) const
    {
        std::string value = words[i].text.substr(valueAt);
        for (std::size_t next = i + 1; next < last && next <= i + 3; ++next) {
            if (CompareAt(words[next].text) != std::string::npos || IsArrow(words[next]))
                break;
            value += " " + words[next].text;
            try {
                ParseValue(key, value);
                return "; a value with blanks goes in double quotes: " + QuotedCondition(words, i, next + 1);
            } catch (const Exception&) {
            }
        }
        return {};
    }

    // Words i up to end as one condition in quotes: behaviour="Collision Avoid".
    static std::string QuotedCondition(const std::vector<Word>& words, std::size_t i, std::size_t end)
    {
        const std::string& first = words[i].text;
        const std::size_t at = CompareAt(first);
        const std::size_t valueAt = at + FindCompare(std::string_view(first).substr(at))->second;
        std::string value = first.substr(valueAt);
        for (std::size_t next = i + 1; next < end; ++next)
            value += " " + words[next].text;
        return Shown(first.substr(0, valueAt) + Quoted(value));
    }

    // N s or N ms from `first` on, as one word or two; N a whole number.
    std::int64_t Duration(const std::vector<Word>& words, std::size_t first)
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

bool TRule::BrokenBy(const TBenchState& state) const
{
    if (kind == TKind::Never)
        return HoldAll(then, state);
    return HoldAll(when, state) && !HoldAll(then, state);
}

const std::vector<TCondition>& TRule::Tested() const
{
    static const std::vector<TCondition> none;
    if (Guarded())
        return when;
    return kind == TKind::Never && then.size() >= 2 ? then : none;
}

bool TScenario::Checks() const
{
    return std::any_of(steps.begin(), steps.end(), [](const TStep& step) {
        return step.kind == TStepKind::Expect || step.kind == TStepKind::WaitUntil || step.kind == TStepKind::Rule;
    });
}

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

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

namespace {

// Whether a word must be quoted to be read back as one word: empty, or holding a blank (any the
// reader treats as one), a quote or a comment's #.
bool NeedsQuotes(std::string_view text)
{
    return text.empty() ||
        std::any_of(text.begin(), text.end(), [](char c) { return IsBlank(c) || c == '"' || c == '#'; });
}

} // namespace

std::string StepText(const TStep& step)
{
    switch (step.kind) {
    case TStepKind::Set: {
        std::string text = "set";
        for (const TSetting& setting : step.settings)
            text += " " + SettingText(setting);
        return text;
    }
    case TStepKind::Press: {
        static constexpr const char* names[] = {"stop", "go", "up", "down", "button"};
        return std::string("press ") + names[static_cast<int>(step.pressed)];
    }
    case TStepKind::Type:
        return "type " + Quoted(step.text);
    case TStepKind::Wait:
        return "wait " + DurationWord(step.ms);
    case TStepKind::Expect:
        return "expect " + ConditionsText(step.conditions);
    case TStepKind::WaitUntil:
        return "wait-until " + ConditionsText(step.conditions) + " within " + DurationWord(step.ms);
    case TStepKind::Replay:
        return "replay " + (NeedsQuotes(step.text) ? Quoted(step.text) : step.text);
    case TStepKind::Rule:
        return step.rule ? step.rule->text : std::string();
    }
    return {};
}

std::string StemOf(const std::string& path)
{
    return std::filesystem::path(path).stem().string();
}
