#pragma once
// A producer that gives one item per tap on the screen while a character stands in it. No count
// limit beyond what the character's stack accepts.

#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "production/StackableProvider.h"
#include "stacks/StackInteractableZones.h"

class ClickStackableProducer : public ClickStackInteractableZone {
public:
    engine::Event<> StackedInteraction;

    StackableType ProducibleType() const { return _stackableProvider->Type(); }

    void Reflect(engine::Fields& f);
    void SetStackableProvider(SingleTypeStackableProvider* provider) { _stackableProvider = provider; }

protected:
    bool CanInteract(StackPresenter* enteredStack) override;
    void InteractAction(StackPresenter* enteredStack) override;

    engine::Ref<SingleTypeStackableProvider> _stackableProvider;
};
