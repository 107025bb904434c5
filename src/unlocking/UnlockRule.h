#pragma once
// Unlock rules: "this progress counter has reached that target". Data assets shared by everything
// they gate (locked and hidden buy zones, the shop, producers, customer kinds, assistants). A rule
// keeps no state: its truth follows the counter.
//
// Listeners hang on the counter's Updated. A rule without a counter has nothing to listen to, so
// adding or removing listeners does nothing; callers read CanUnlock once when they start.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Progress.h"
#include "platform/data/Asset.h"
#include "platform/events/Event.h"
#include "stacks/StackableType.h"

namespace engine {
class Fields;
}

class UnlockRule : public engine::Asset {
public:
    // Nothing in the game reads it; a rewarded rule behaves like the base rule.
    virtual bool ForRewarded() const { return false; }
    // Throws InvalidOperationException naming the rule when it has no counter.
    virtual int32_t CurrentProgress() const;
    virtual int32_t TargetProgress() const { return _targetProgress; }
    bool CanUnlock() const { return CurrentProgress() >= TargetProgress(); }
    const std::string& Icon() const { return _icon; }

    template <class T> void AddUpdateListener(T* listener, void (T::*method)()) {
        if (_progress) _progress->Updated.Subscribe(listener, method);
    }
    template <class T> void RemoveUpdateListener(T* listener, void (T::*method)()) {
        if (_progress) _progress->Updated.Unsubscribe(listener, method);
    }
    // For listeners that are not objects with a method: keep the token to remove it.
    engine::EventToken AddUpdateListener(std::function<void()> action);
    void RemoveUpdateListener(engine::EventToken token);

    Progress* GetProgress() const { return _progress; }
    void Configure(Progress* progress, int32_t targetProgress, std::string icon = {});

    void Reflect(engine::Fields& f);

protected:
    int32_t _targetProgress = 0;
    Progress* _progress = nullptr;
    std::string _icon; // sprite name
};

// Always holds and needs no counter.
class AlwaysUnlockRule : public UnlockRule {
public:
    int32_t CurrentProgress() const override { return 0; }
    int32_t TargetProgress() const override { return 0; }
};

class RewardedUnlockRule : public UnlockRule {
public:
    bool ForRewarded() const override { return true; }
};

// A kind of goods customers may order while its rule holds.
struct UnlockableStackableItem {
    ::StackableType StackableType = ::StackableType::Dollar;
    ::UnlockRule* UnlockRule = nullptr;

    bool CanOrder() const { return UnlockRule && UnlockRule->CanUnlock(); }

    template <class F> void Reflect(F& f) {
        f("StackableType", StackableType);
        f("UnlockRule", UnlockRule);
    }
};
