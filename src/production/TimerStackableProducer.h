#pragma once
// A producer a character stands at: one new item per step of its timed zone, until the
// character's stack is full, refuses the kind, or holds MaxCount of it; then the zone waits and
// resumes by itself as soon as the character can take more.
//
// The interaction-speed upgrade divides the step time. It is read at every countdown start, so a
// new rate applies from the next step, never to the one already counting.

#include <cstdint>

#include "core/IModificationListener.h"
#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "production/StackableProvider.h"
#include "stacks/StackInteractableZones.h"

class Stackable;

class TimerStackableProducer : public TimerStackInteractableZone,
                               public Kestrum::Model::IModificationListener<float> {
public:
    // After each item given (resource sources play their chop animation on it).
    engine::Event<> StackedInteraction;
    // After each item given, with the item (the tutorial counts them).
    engine::Event<Stackable*> ItemGave;

    StackableType Type() const;
    int32_t MaxCount() const { return _maxCount; }
    float InteracionTime() const override { return _interactionTime / _interactSpeedRate; }

    void OnModificationUpdate(float value) override { _interactSpeedRate = value; }

    void Reflect(engine::Fields& f);
    void Configure(SingleTypeStackableProvider* provider, int32_t maxCount) {
        _stackableProvider = provider;
        _maxCount = maxCount;
    }

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    // A source never runs dry: waiting here always means the stack cannot take more.
    bool Refuses(StackPresenter*) override { return true; }
    void InteractAction(StackPresenter* enteredStack) override;

    engine::Ref<SingleTypeStackableProvider> _stackableProvider;
    int32_t _maxCount = 10;
    float _interactSpeedRate = 1.f;
};
