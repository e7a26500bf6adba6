#pragma once
// Several observers, told everything in the order they were added.
#include <vector>

#include "runner/run/observer.h"

class TObservers final : public TRunObserver {
public:
    void Add(TRunObserver* observer) { observers_.push_back(observer); }

    void Pass(const TPass& pass) override
    {
        for (TRunObserver* observer : observers_)
            observer->Pass(pass);
    }
    void Press(const TButtonPress& press) override
    {
        for (TRunObserver* observer : observers_)
            observer->Press(press);
    }
    void Check(const TCheck& check) override
    {
        for (TRunObserver* observer : observers_)
            observer->Check(check);
    }
    void Failure(const TFailure& failure) override
    {
        for (TRunObserver* observer : observers_)
            observer->Failure(failure);
    }
    void End(const TRunResult& result) override
    {
        for (TRunObserver* observer : observers_)
            observer->End(result);
    }
    void FileBegins(const std::string& file) override
    {
        for (TRunObserver* observer : observers_)
            observer->FileBegins(file);
    }
    void FileEnded(const TOutcome& outcome) override
    {
        for (TRunObserver* observer : observers_)
            observer->FileEnded(outcome);
    }
    void AllEnded() override
    {
        for (TRunObserver* observer : observers_)
            observer->AllEnded();
    }

private:
    std::vector<TRunObserver*> observers_;
};
