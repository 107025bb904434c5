#pragma once
// The graveyard's button and lever: the lever's icon shows when every grave is buried (the
// graveyard can be cleared), and the lever is pulled when a clearing starts. It announces the icon
// as an intention: Available while the graveyard can be cleared, NullIntention otherwise.

#include "core/IIntentionSource.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class Fields;
} // namespace engine

class Graveyard : public engine::Component, public IIntentionSource {
public:
    void SetLeverEffects(bool active);
    void UpdatingGraves();
    // The lever's icon is up: every grave is buried.
    bool LeverEffects() const { return _leverEffects; }

    void OnStart() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::Animator* leverAnimator);

private:
    engine::Routine LeverRoutine();

    engine::Ref<engine::Animator> _leverAnimator;
    engine::Ref<engine::Animator> _animator;
    bool _leverEffects = false;
};
