#pragma once
// Several observers of one run, told everything in the order they were added.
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

private:
    std::vector<TRunObserver*> observers_;
};
