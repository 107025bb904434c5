#pragma once
// A view that hears every item joining or leaving one stack (`_stack`) while it is enabled: the
// subscription and its undoing live here once, and a view only says what a change does.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class StackPresenter;
class Stackable;
namespace engine {
class Fields;
}

class StackWatcher : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    // An item has joined or left the stack.
    virtual void StackChanged() = 0;
    StackPresenter* stack() const { return _stack.Get(); }
    void ReflectStack(engine::Fields& f);

private:
    void OnChanged(Stackable*) { StackChanged(); }
    void Listen(bool on);

    engine::Ref<StackPresenter> _stack;
    bool _listening = false;
};
