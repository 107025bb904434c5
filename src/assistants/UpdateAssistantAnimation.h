#pragma once
// Plays the work animation of an animated figure whenever an item lands on the stack it watches:
// each item sets the animator's "isWork" for two seconds. Every item starts a routine of its own, so
// a second item does not extend the first one's two seconds: the figure stops when the first one
// ends and, if the second is still running, "isWork" is set false once more when that ends.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Stackable;
class StackPresenter;
namespace engine {
class Animator;
class Fields;
} // namespace engine

class UpdateAssistantAnimation : public engine::Component {
public:
    static constexpr float kWorkTime = 2.f; // seconds

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void SetUpdateTable(StackPresenter* stack) { _updateTable = stack; }

private:
    void OnAdded(Stackable* item);
    engine::Routine Work();
    engine::Animator* FindAnimator();

    engine::Ref<StackPresenter> _updateTable;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<StackPresenter> _listening;
};
