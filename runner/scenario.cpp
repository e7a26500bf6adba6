#include "runner/scenario.h"

#include <filesystem>
#include <iterator>

#include "runner/loaderror.h"
#include "runner/textfile.h"

namespace {

// A word of a line, its quotes taken away.
struct Word {
    std::string text;
    size_t equals = std::string::npos; // where the first '=' stands in the text: a key has no quotes
};

// The words of a line up to its comment. Throws Exception on an unclosed quote.
std::vector<Word> Words(std::string_view line)
{
    std::vector<Word> words;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size() || line[i] == '#')
            return words;
        Word word;
        bool quoted = false;
        for (; i < line.size() && (quoted || (!IsBlank(line[i]) && line[i] != '#')); ++i) {
            const char c = line[i];
            if (c == '"')
                quoted = !quoted;
            else if (c == '=' && word.equals == std::string::npos)
                word.equals = word.text.size();
            if (c != '"')
                word.text += c;
        }
        if (quoted)
            throw Exception("unclosed quote");
        words.push_back(std::move(word));
    }
}

const char* const stepNames = "scenario, set, press, wait, expect, wait-until or replay";

class ScenarioReader {
public:
    explicit ScenarioReader(const std::string& path) : path_(path) { scenario_.path = path; }

    TScenario Read(std::string_view text)
    {
        for (;;) {
            ++line_;
            const size_t end = text.find('\n');
            ReadLine(text.substr(0, end));
            if (end == std::string_view::npos)
                break;
            text.remove_prefix(end + 1);
        }
        if (scenario_.name.empty())
            scenario_.name = StemOf(path_);
        return std::move(scenario_);
    }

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
        const std::string& step = words.front().text;
        if (SameText(step, "scenario"))
            Name(words);
        else if (SameText(step, "set"))
            Set(words);
        else if (SameText(step, "press"))
            Press(words);
        else if (SameText(step, "wait"))
            Add(TStepKind::Wait).ms = Duration(words, 1);
        else if (SameText(step, "expect"))
            Add(TStepKind::Expect).conditions = Conditions(words, 1, words.size());
        else if (SameText(step, "wait-until"))
            WaitUntil(words);
        else if (SameText(step, "replay"))
            Replay(words);
        else
            Fail("unknown step '" + step + "': a step is " + stepNames);
        named_ = true; // a name may only come first
    }

    // Appends an empty step of this kind at the current line for the handler to fill in. The
    // reference should be used before the next Add, as growing the list may move the steps.
    TStep& Add(TStepKind kind)
    {
        TStep& step = scenario_.steps.emplace_back();
        step.kind = kind;
        step.line = line_;
        return step;
    }

    void Name(const std::vector<Word>& words)
    {
        // ReadLine sets named_ after any step, not just this one, so a name after a set is refused
        // as well. Blank lines and comments do not count as steps.
        if (named_)
            Fail("scenario names the scenario only as its first step");
        if (words.size() != 2 || words[1].text.empty())
            Fail("scenario takes one name; write a name with blanks in double quotes");
        scenario_.name = words[1].text;
    }

    void Set(const std::vector<Word>& words)
    {
        std::vector<TSetting> settings = Conditions(words, 1, words.size());
        for (const TSetting& setting : settings)
            if (setting.key != TKey::Ir && setting.key != TKey::Bumper && setting.key != TKey::Battery)
                Fail(std::string("set takes ir, bumper and battery, not ") + KeyName(setting.key));
        Add(TStepKind::Set).settings = std::move(settings);
    }

    void Press(const std::vector<Word>& words)
    {
        if (words.size() != 2 || (!SameText(words[1].text, "stop") && !SameText(words[1].text, "go")))
            Fail("press takes stop or go");
        Add(TStepKind::Press).go = SameText(words[1].text, "go");
    }

    void WaitUntil(const std::vector<Word>& words)
    {
        size_t within = 1;
        while (within < words.size() &&
               !(words[within].equals == std::string::npos && SameText(words[within].text, "within")))
            ++within;
        if (within == words.size())
            Fail("wait-until needs 'within' and a duration after its conditions");
        std::vector<TCondition> conditions = Conditions(words, 1, within);
        TStep& step = Add(TStepKind::WaitUntil);
        step.conditions = std::move(conditions);
        step.ms = Duration(words, within + 1);
    }

    void Replay(const std::vector<Word>& words)
    {
        if (words.size() != 2 || words[1].text.empty())
            Fail("replay takes one file; write a path with blanks in double quotes");
        const std::filesystem::path log = std::filesystem::path(path_).parent_path() / words[1].text;
        TStep& step = Add(TStepKind::Replay);
        step.log = log.string();
        step.rows = LoadSensorLog(step.log, path_, line_);
    }

    // KEY=VALUE words from `first` up to `last`, at least one, each key once.
    std::vector<TCondition> Conditions(const std::vector<Word>& words, size_t first, size_t last)
    {
        if (first >= last)
            Fail(words.front().text + " takes KEY=VALUE after it");
        std::vector<TCondition> conditions;
        for (size_t i = first; i < last; ++i) {
            const TCondition condition = Condition(words[i]);
            for (const TCondition& earlier : conditions)
                if (earlier.key == condition.key)
                    Fail(std::string(KeyName(condition.key)) + " given twice on one line");
            conditions.push_back(condition);
        }
        return conditions;
    }

    TCondition Condition(const Word& word)
    {
        if (word.equals == std::string::npos)
            Fail("'" + word.text + "' is not KEY=VALUE");
        const std::string_view text = word.text;
        const std::string_view name = text.substr(0, word.equals);
        const std::string_view value = text.substr(word.equals + 1);
        const std::optional<TKey> key = FindKey(name);
        if (!key)
            Fail("unknown key '" + std::string(name) +
                 "': the keys are ir, bumper, battery, time, behaviour, motor, checked and button");
        try {
            return {*key, ParseValue(*key, value)};
        } catch (const Exception& e) {
            Fail(word.text + ": " + e.Message());
        }
    }

    // N s or N ms from `first` on, as one word or two; N a whole number.
    std::int64_t Duration(const std::vector<Word>& words, size_t first)
    {
        const char* const expected = "a duration expected: 3s, 3 s, 500ms or 500 ms";
        if (first >= words.size() || words.size() - first > 2)
            Fail(expected);
        std::string text = words[first].text;
        if (words.size() - first == 2)
            text += words[first + 1].text;
        const size_t unit = text.find_first_not_of("0123456789");
        if (unit == 0 || unit == std::string::npos)
            Fail(unit == 0 ? expected : "a unit is required: " + text + "s or " + text + "ms");
        const std::string_view suffix = std::string_view(text).substr(unit);
        if (!SameText(suffix, "s") && !SameText(suffix, "ms"))
            Fail(expected);
        if (unit > 10 || std::stoll(text.substr(0, unit)) > 1'000'000'000)
            Fail("a duration of at most 1000000000 s or ms");
        const std::int64_t count = std::stoll(text.substr(0, unit));
        return SameText(suffix, "s") ? count * 1000 : count;
    }

    [[noreturn]] void Fail(const std::string& what) const { throw ELoadError(path_, line_, what); }

    std::string path_;
    int line_ = 0;
    bool named_ = false;
    TScenario scenario_;
};

} // namespace

TScenario ParseScenario(std::string_view text, const std::string& path)
{
    return ScenarioReader(path).Read(text);
}

TScenario LoadScenario(const std::string& path)
{
    std::string text;
    try {
        text = ReadTextFile(path);
    } catch (const Exception& e) {
        throw ELoadError(path, "cannot read: " + e.Message());
    }
    return ParseScenario(text, path);
}

std::string StemOf(const std::string& path)
{
    // Drops the directories and the last extension: runs/wrong.scn gives wrong. Read uses this as
    // the name of a scenario that does not name itself.
    return std::filesystem::path(path).stem().string();
}

std::string DurationText(std::int64_t ms)
{
    return ms % 1000 == 0 ? IntToStr(ms / 1000) + " s" : IntToStr(ms) + " ms";
}
