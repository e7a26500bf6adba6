#include "runner/explore/shrink.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "runner/base/timetext.h"
#include "vcl/sysutils.h"

namespace {

// The longest wait a counterexample writes, so that it loads again: the most a wait step takes in
// milliseconds.
constexpr std::int64_t longestWait = LongestDuration;

// A whole number as typed, that std::stoll reads: "-12", "007".
bool IsNumber(const std::string& text)
{
    const std::size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
    return text.size() > digits && text.size() - digits <= 9 &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(), IsDigit);
}

bool IsButton(const TStep& step)
{
    return step.kind == TStepKind::Press &&
        (step.pressed == TPressed::Button || step.pressed == TPressed::Stop || step.pressed == TPressed::Go);
}

bool IsWait(const TStep& step)
{
    return step.kind == TStepKind::Wait;
}

// Where a step stands in the one order steps are put in where their order does not matter.
int Rank(const TStep& step)
{
    switch (step.kind) {
    case TStepKind::Wait:
        return 0;
    case TStepKind::Press:
        return IsButton(step) ? 1 : 2 + static_cast<int>(SettableKeyCount);
    case TStepKind::Set:
        return 2 + static_cast<int>(step.settings.front().key); // in the keys' order: ir, bumper, battery
    case TStepKind::Type:
        return 3 + static_cast<int>(SettableKeyCount);
    default:
        return 4 + static_cast<int>(SettableKeyCount);
    }
}

// A walk's fingerprint, so that each candidate is run once (FNV-1a over what its steps hold).
class THash {
public:
    void Add(std::int64_t value)
    {
        for (int byte = 0; byte < 8; ++byte)
            Byte(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * byte)));
    }
    void Add(const std::string& text)
    {
        Add(static_cast<std::int64_t>(text.size()));
        for (char c : text)
            Byte(static_cast<std::uint8_t>(c));
    }
    std::uint64_t Value() const { return value_; }

private:
    void Byte(std::uint8_t byte) { value_ = (value_ ^ byte) * 0x100000001b3ULL; }
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::uint64_t Fingerprint(const std::vector<TStep>& walk)
{
    THash hash;
    for (const TStep& step : walk) {
        hash.Add(static_cast<std::int64_t>(step.kind));
        hash.Add(step.ms);
        hash.Add(static_cast<std::int64_t>(step.pressed));
        hash.Add(step.text);
        for (const TSetting& setting : step.settings) {
            hash.Add(static_cast<std::int64_t>(setting.key));
            hash.Add(setting.value);
        }
    }
    return hash.Value();
}

class Shrinker {
public:
    Shrinker(const std::vector<TStep>& found, const std::vector<int>& captions, const TTrier& trier,
             const TBenchState& opening, std::int64_t budget)
        : walk_(found),
          captions_(captions),
          trier_(trier),
          opening_(opening),
          budget_(budget)
    {
    }

    TShrunk Run()
    {
        tried_.insert(Fingerprint(walk_));
        for (bool smaller = true; smaller && !Stopped();) {
            smaller = DeleteChunks();
            smaller = CancelPresses() || smaller;
            smaller = MergeWaits() || smaller;
            smaller = ShortenWaits() || smaller;
            smaller = SimplifySets() || smaller;
            smaller = SimplifyTyping() || smaller;
            smaller = Reorder() || smaller;
        }
        return {walk_, captions_, end_, spent_, runs_};
    }

private:
    bool Stopped()
    {
        if (end_ == TShrinkEnd::Smallest && spent_ >= budget_)
            end_ = TShrinkEnd::Budget;
        return end_ != TShrinkEnd::Smallest;
    }

    // Runs the candidate, unless it was tried before, and keeps it when it still breaks the rule,
    // cut to the steps it needed.
    bool Consider(std::vector<TStep> candidate)
    {
        if (Stopped() || !tried_.insert(Fingerprint(candidate)).second)
            return false;
        TTrial trial = trier_(candidate, budget_ - spent_);
        spent_ += trial.work;
        ++runs_;
        switch (trial.verdict) {
        case TTrial::TVerdict::Breaks:
            candidate.resize(std::min(trial.used, candidate.size()));
            tried_.insert(Fingerprint(candidate));
            walk_ = std::move(candidate);
            captions_ = std::move(trial.captions);
            return true;
        case TTrial::TVerdict::OutOfWork:
            end_ = TShrinkEnd::Budget;
            return false;
        case TTrial::TVerdict::Interrupted:
            end_ = TShrinkEnd::Interrupted;
            return false;
        case TTrial::TVerdict::Holds:
            break;
        }
        return false;
    }

    // Runs of steps, from the largest power of two the walk holds down to single steps, from the
    // end of the walk back. A run that cannot go may keep its time: its waits become one wait in
    // its place, and the rest of it goes.
    bool DeleteChunks()
    {
        bool deleted = false;
        std::size_t size = 1;
        while (size * 2 <= walk_.size())
            size *= 2;
        for (; size >= 1 && !Stopped(); size /= 2) {
            for (std::size_t end = walk_.size(); end > 0 && !Stopped();) {
                const std::size_t begin = end > size ? end - size : 0;
                if (Consider(Without(begin, end, false)) || Consider(Without(begin, end, true))) {
                    deleted = true;
                    end = std::min(begin, walk_.size());
                } else {
                    end = begin;
                }
            }
        }
        return deleted;
    }

    // The walk without steps begin to end; with `keepTime`, a wait as long as theirs in their place.
    std::vector<TStep> Without(std::size_t begin, std::size_t end, bool keepTime) const
    {
        std::int64_t ms = 0;
        for (std::size_t i = begin; i < end; ++i)
            ms += IsWait(walk_[i]) ? walk_[i].ms : 0;
        std::vector<TStep> candidate(walk_.begin(), walk_.begin() + static_cast<std::ptrdiff_t>(begin));
        if (keepTime) {
            if (ms == 0 || ms > longestWait)
                return walk_; // tried already: nothing to keep, or too long for one wait
            TStep& wait = candidate.emplace_back();
            wait.kind = TStepKind::Wait;
            wait.ms = ms;
        }
        candidate.insert(candidate.end(), walk_.begin() + static_cast<std::ptrdiff_t>(end), walk_.end());
        return candidate;
    }

    // A press of the button and the next one, which together leave the timer as it was.
    bool CancelPresses()
    {
        bool cancelled = false;
        for (std::size_t i = 0; i < walk_.size() && !Stopped();) {
            std::size_t next = i + 1;
            while (next < walk_.size() && !IsButton(walk_[next]))
                ++next;
            if (!IsButton(walk_[i]) || next >= walk_.size()) {
                ++i;
                continue;
            }
            std::vector<TStep> candidate = walk_;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(next));
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
            if (Consider(std::move(candidate)))
                cancelled = true;
            else
                ++i;
        }
        return cancelled;
    }

    // Each wait into the next one: first where nothing stands between them (the same ticks at the
    // same moments), then across the steps between, which then come earlier.
    bool MergeWaits()
    {
        bool merged = false;
        for (bool adjacent : {true, false}) {
            for (std::size_t i = 0; i < walk_.size() && !Stopped();) {
                std::size_t next = i + 1;
                while (!adjacent && next < walk_.size() && !IsWait(walk_[next]))
                    ++next;
                if (!IsWait(walk_[i]) || next >= walk_.size() || !IsWait(walk_[next]) ||
                    walk_[i].ms + walk_[next].ms > longestWait) {
                    ++i;
                    continue;
                }
                std::vector<TStep> candidate = walk_;
                candidate[next].ms += candidate[i].ms;
                candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
                if (Consider(std::move(candidate)))
                    merged = true;
                else
                    ++i;
            }
        }
        return merged;
    }

    // Moves a number of step i from `from` toward `to` as far as the rule still breaks: `to`
    // itself, else by halving the distance. `apply` puts a number into the step.
    template <class Apply>
    bool Toward(std::size_t i, std::int64_t from, std::int64_t to, Apply apply)
    {
        const auto with = [&](std::int64_t value) {
            std::vector<TStep> candidate = walk_;
            apply(candidate[i], value);
            return candidate;
        };
        if (from == to)
            return false;
        if (Consider(with(to)))
            return true;
        std::int64_t kept = from; // breaks
        std::int64_t refused = to;
        bool moved = false;
        // A candidate that breaks sooner may cut the walk before step i.
        while ((kept > refused ? kept - refused : refused - kept) > 1 && i < walk_.size() && !Stopped()) {
            const std::int64_t middle = refused + (kept - refused) / 2;
            if (Consider(with(middle))) {
                kept = middle;
                moved = true;
            } else {
                refused = middle;
            }
        }
        return moved;
    }

    bool ShortenWaits()
    {
        bool shorter = false;
        for (std::size_t i = 0; i < walk_.size() && !Stopped(); ++i)
            if (IsWait(walk_[i]) && Toward(i, walk_[i].ms, 1, [](TStep& step, std::int64_t ms) { step.ms = ms; }))
                shorter = true;
        return shorter;
    }

    bool SimplifySets()
    {
        bool simpler = false;
        for (std::size_t i = 0; i < walk_.size() && !Stopped(); ++i) {
            if (walk_[i].kind != TStepKind::Set)
                continue;
            const TSetting setting = walk_[i].settings.front();
            if (Toward(i, setting.value, Read(setting.key, opening_),
                       [](TStep& step, std::int64_t value) { step.settings.front().value = static_cast<int>(value); }))
                simpler = true;
        }
        return simpler;
    }

    // A typed number moves toward the box's opening value; other text loses characters, runs of
    // them from large to small.
    bool SimplifyTyping()
    {
        bool simpler = false;
        for (std::size_t i = 0; i < walk_.size() && !Stopped(); ++i)
            if (walk_[i].kind == TStepKind::Type)
                simpler = (IsNumber(walk_[i].text) ? SimplifyTypedNumber(i) : ShortenTyped(i)) || simpler;
        return simpler;
    }

    bool SimplifyTypedNumber(std::size_t i)
    {
        const std::string text = walk_[i].text;
        const auto write = [](TStep& step, std::int64_t value) { step.text = IntToStr(value); };
        bool simpler = false;
        if (text != IntToStr(std::stoll(text)))
            simpler = Consider(Written(i, IntToStr(std::stoll(text)))); // "007" as "7"
        if (i < walk_.size() && IsNumber(walk_[i].text))
            simpler = Toward(i, std::stoll(walk_[i].text), opening_.battery, write) || simpler;
        return simpler;
    }

    bool ShortenTyped(std::size_t i)
    {
        bool shorter = false;
        std::size_t size = 1;
        while (size * 2 <= walk_[i].text.size())
            size *= 2;
        // A candidate that breaks sooner may cut the walk before step i.
        for (; size >= 1 && i < walk_.size() && !Stopped(); size /= 2)
            for (std::size_t end = walk_[i].text.size(); end > 0 && i < walk_.size() && !Stopped();) {
                const std::size_t begin = end > size ? end - size : 0;
                std::string text = walk_[i].text;
                text.erase(begin, end - begin);
                if (Consider(Written(i, text))) {
                    shorter = true;
                    end = i < walk_.size() ? std::min(begin, walk_[i].text.size()) : 0;
                } else {
                    end = begin;
                }
            }
        return shorter;
    }

    std::vector<TStep> Written(std::size_t i, const std::string& text) const
    {
        std::vector<TStep> candidate = walk_;
        candidate[i].text = text;
        return candidate;
    }

    // Two steps side by side change places where the later one comes first in the one order.
    bool Reorder()
    {
        bool reordered = false;
        for (std::size_t i = 0; i + 1 < walk_.size() && !Stopped(); ++i) {
            if (Rank(walk_[i + 1]) >= Rank(walk_[i]))
                continue;
            std::vector<TStep> candidate = walk_;
            std::swap(candidate[i], candidate[i + 1]);
            if (Consider(std::move(candidate)))
                reordered = true;
        }
        return reordered;
    }

    std::vector<TStep> walk_;
    std::vector<int> captions_;
    const TTrier& trier_;
    TBenchState opening_;
    std::int64_t budget_;
    std::int64_t spent_ = 0;
    int runs_ = 0;
    TShrinkEnd end_ = TShrinkEnd::Smallest;
    std::unordered_set<std::uint64_t> tried_;
};

} // namespace

TShrunk Shrink(const std::vector<TStep>& found, const std::vector<int>& captions, const TTrier& trier,
               const TBenchState& opening, std::int64_t budget)
{
    return Shrinker(found, captions, trier, opening, budget).Run();
}
