/*
 * Shrinks a walk by trial: a pass copies walk_, changes the copy and gives it to Try, which runs
 * it and adopts it only if the rule still breaks. As long as the first walk broke the rule, so
 * does walk_ after every step, and stopping early still leaves a usable result. Run repeats the
 * removal, value and wait passes until a round changes nothing or the time is up, since one pass
 * can open the way for another.
 */
#include "runner/shrink.h"

#include <algorithm>

namespace {

using Clock = std::chrono::steady_clock;

class Shrinker {
public:
    Shrinker(std::vector<TStep> walk, const TBreaks& breaks, const TBenchState& opening,
             std::chrono::milliseconds allowed)
        : walk_(std::move(walk)),
          breaks_(breaks),
          opening_(opening),
          until_(Clock::now() + allowed)
    {
    }

    TShrunk Run()
    {
        if (const std::optional<std::size_t> used = breaks_(walk_))
            walk_.resize(*used);
        bool smaller = true;
        while (smaller && !OutOfTime()) {
            smaller = RemoveRuns();
            // The call stands left of the ||, so this pass runs even when an earlier one already
            // made the walk smaller.
            smaller = SimplifyValues() || smaller;
            smaller = ShortenWaits() || smaller;
        }
        return {walk_, !outOfTime_};
    }

private:
    bool OutOfTime()
    {
        // Once out, it stays out, and Run then reports the walk as not whole. A trial under way is
        // not cut short, so the limit can be overrun by one trial.
        outOfTime_ = outOfTime_ || Clock::now() >= until_;
        return outOfTime_;
    }

    // Keeps the candidate when it still breaks the rule, cut to the steps it needed.
    bool Try(std::vector<TStep> candidate)
    {
        if (OutOfTime())
            return false;
        const std::optional<std::size_t> used = breaks_(candidate);
        if (!used)
            return false;
        candidate.resize(*used);
        walk_ = std::move(candidate);
        return true;
    }

    // Runs of steps, the longest first, from the end of the walk back.
    bool RemoveRuns()
    {
        bool removed = false;
        std::size_t length = 1;
        // The largest power of two within the walk: 6 steps are tried in runs of 4, then 2, then
        // 1.
        while (length * 2 <= walk_.size())
            length *= 2;
        for (; length >= 1; length /= 2) {
            for (std::size_t end = walk_.size(); end >= length && !outOfTime_;) {
                std::vector<TStep> candidate = walk_;
                candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(end - length),
                                candidate.begin() + static_cast<std::ptrdiff_t>(end));
                if (Try(std::move(candidate))) {
                    removed = true;
                    // Try may also have cut the tail, so the walk can now end before the place
                    // where the removed run began.
                    end = std::min(end - length, walk_.size());
                } else {
                    --end;
                }
            }
        }
        return removed;
    }

    // Moves a number of step i from `from` toward `to` as far as the rule still breaks: `to`
    // itself, else by halving the distance. `apply` puts a number into the step.
    template <class Apply>
    bool Toward(std::size_t i, long long from, long long to, Apply apply)
    {
        const auto with = [&](long long value) {
            std::vector<TStep> candidate = walk_;
            apply(candidate[i], value);
            return candidate;
        };
        if (from == to)
            return false;
        if (Try(with(to)))
            return true;
        long long kept = from; // breaks
        long long refused = to;
        bool moved = false;
        // A candidate that breaks sooner may cut the walk before step i.
        while ((kept > refused ? kept - refused : refused - kept) > 1 && i < walk_.size() && !OutOfTime()) {
            // The division drops its fraction, but middle still lies strictly between the two
            // while they are 2 or more apart. If the rule breaks below 90, going from 50 to 120
            // tries 85, 103, 94, 90, 88 and 89, and keeps 89.
            const long long middle = refused + (kept - refused) / 2;
            if (Try(with(middle))) {
                kept = middle;
                moved = true;
            } else {
                refused = middle;
            }
        }
        return moved;
    }

    int Opening(TKey key) const { return Read(key, opening_); }

    bool SimplifyValues()
    {
        bool simpler = false;
        for (std::size_t i = 0; i < walk_.size() && !OutOfTime(); ++i) {
            if (walk_[i].kind != TStepKind::Set)
                continue;
            // A copy, because Try replaces walk_ and would leave a reference into it dangling.
            const TSetting setting = walk_[i].settings.front();
            if (Toward(i, setting.value, Opening(setting.key),
                       [](TStep& step, long long value) { step.settings.front().value = static_cast<int>(value); }))
                simpler = true;
        }
        return simpler;
    }

    bool ShortenWaits()
    {
        bool shorter = false;
        for (std::size_t i = 0; i < walk_.size() && !OutOfTime(); ++i) {
            if (walk_[i].kind != TStepKind::Wait)
                continue;
            // The goal is 1 ms, not 0: dropping a wait altogether is left to RemoveRuns.
            if (Toward(i, walk_[i].ms, 1, [](TStep& step, long long ms) { step.ms = ms; }))
                shorter = true;
        }
        return shorter;
    }

    std::vector<TStep> walk_;
    // A reference: the caller's function must live as long as this object, as it does within
    // Shrink.
    const TBreaks& breaks_;
    TBenchState opening_;
    Clock::time_point until_;
    bool outOfTime_ = false;
};

} // namespace

TShrunk Shrink(std::vector<TStep> walk, const TBreaks& breaks, const TBenchState& opening,
               std::chrono::milliseconds allowed)
{
    return Shrinker(std::move(walk), breaks, opening, allowed).Run();
}
