#pragma once
// Base of the labels that follow one stack (counts, the full-stack label). The concrete labels live
// with the other indicators; the base is here because a stack hands itself to its label at start.

#include "platform/scene/Component.h"

namespace Kestrum::Model {
class StackStorage;
}
class IStackableContainer;

class StackUIView : public engine::Component {
public:
    // Remember the stack and its container, follow their changes and render once.
    void Init(Kestrum::Model::StackStorage* stack, IStackableContainer* container);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Render(int currentCount, int capacity, float topPositionY) = 0;
    virtual void Enable() {}
    virtual void Disable() {}

    Kestrum::Model::StackStorage* _stack = nullptr;
    IStackableContainer* _stackableContainer = nullptr;

private:
    void Subscribe();
    void Unsubscribe();
    void RenderNow();
    void OnAdded(class Stackable*) { RenderNow(); }
    bool _listening = false;
};
