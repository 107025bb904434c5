#pragma once
// Progress toward the first rule of a list that does not hold yet, shown by an IntProgressView; the
// view's object is switched off once every rule holds. It refreshes when it starts and on each
// update of its one counter (not on the rules' own counters).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class IntProgress;
class IntProgressView;
class UnlockRule;

namespace engine {
class Fields;
}

class UnlockRuleProgress : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);

    void Configure(std::vector<UnlockRule*> rules, IntProgress* progress, IntProgressView* view);

private:
    void Refresh();

    std::vector<UnlockRule*> _unlockRules;
    IntProgress* _intProgress = nullptr;
    engine::Ref<IntProgressView> _progressView;
};
