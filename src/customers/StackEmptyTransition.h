#pragma once
// Ready on every frame the stack holds nothing.

#include "ai/Transition.h"
#include "platform/scene/Ref.h"

class StackPresenter;

class StackEmptyTransition : public Transition {
public:
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);
    void SetStack(StackPresenter* stack);

protected:
    engine::Ref<StackPresenter> _stack;
};
