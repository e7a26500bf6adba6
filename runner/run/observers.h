#pragma once
// Several observers, told everything in the order they were added.
#include <string>
#include <vector>

#include "runner/run/observer.h"

class TObservers final : public TRunObserver {
public:
    void Add(TRunObserver* observer) { observers_.push_back(observer); }

    void Pass(const TPass& pass) override { Tell(&TRunObserver::Pass, pass); }
    void Press(const TButtonPress& press) override { Tell(&TRunObserver::Press, press); }
    void Check(const TCheck& check) override { Tell(&TRunObserver::Check, check); }
    void Failure(const TFailure& failure) override { Tell(&TRunObserver::Failure, failure); }
    void End(const TRunResult& result) override { Tell(&TRunObserver::End, result); }
    void FileBegins(const std::string& file) override { Tell(&TRunObserver::FileBegins, file); }
    void FileEnded(const TOutcome& outcome) override { Tell(&TRunObserver::FileEnded, outcome); }
    void AllEnded() override { Tell(&TRunObserver::AllEnded); }

private:
    template <class Event, class... Arguments>
    void Tell(Event event, const Arguments&... arguments)
    {
        for (TRunObserver* observer : observers_)
            (observer->*event)(arguments...);
    }

    std::vector<TRunObserver*> observers_;
};
