#pragma once
// Base of the labels that follow one stack (counts, the full-stack label). The concrete labels live
// with the other indicators; the base is here because a stack hands itself to its label at start.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "stacks/IStackableContainer.h"
#include "stacks/StackStorage.h"

class StackUIView : public engine::Component {
public:
    // Remember the stack and its container, follow their changes and render once. Either may go
    // before the label (they belong to another object): the label then stops rendering and never
    // touches them again.
    void Init(Kestrum::Model::StackStorage* stack, IStackableContainer* container);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Render(int currentCount, int capacity, float topPositionY) = 0;
    virtual void Enable() {}
    virtual void Disable() {}

    engine::Ref<Kestrum::Model::StackStorage> _stack;
    engine::Ref<IStackableContainer> _stackableContainer;

private:
    void Subscribe();
    void Unsubscribe();
    void RenderNow();
    void OnAdded(class Stackable*) { RenderNow(); }
    bool _listening = false;
};
