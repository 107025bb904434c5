#pragma once
// Keeps a producer hidden until its unlock rule holds, then reveals it with a short show: the
// camera turns to it (the player's input goes off), it grows from nothing over a second, and the
// camera and input come back 1.2 s after the rule held.
//
// The rule keeps the state: a producer whose rule already holds when it wakes is simply there,
// without the show. A revealed producer stays revealed.

#include <optional>

#include "platform/data/Template.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "stacks/Stackable.h"

class LevelCameraAnimation;
class UnlockRule;
namespace engine {
class Fields;
}

class StackableProducerUnlocker : public engine::Component {
public:
    static constexpr float kShowDelay = 0.2f;    // seconds between the camera turning and the growth
    static constexpr float kGrowDuration = 1.f;  // seconds

    // The kind of item the producer makes, read from the item template once.
    StackableType Type() const;
    bool Unlocked() const;

    void OnWake() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f);
    // Set-up from code, before the object wakes (level data sets the same fields).
    void Configure(engine::Template<Stackable> stackable, UnlockRule* rule, LevelCameraAnimation* openAnimation,
                   bool needShow = true);

private:
    void OnProgressUpdated();
    engine::Routine OpenRoutine();
    void StopListening();

    engine::Template<Stackable> _stackable;
    UnlockRule* _unlockRule = nullptr;
    engine::Ref<LevelCameraAnimation> _openAnimation;
    bool _needShow = true;
    bool _listening = false;
    mutable std::optional<StackableType> _type;
};
