#pragma once
// The arrow at the player's feet that turns toward the tutorial's target. It sits on an object
// beside the player (a child of the player's root, which never turns); every frame while shown it
// turns about the vertical axis only, to face the target.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialArrow.h"

namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class TutorialPlayerArrow : public engine::Component, public ITutorialArrow {
public:
    void SetTarget(engine::SceneObject* target) override;
    engine::SceneObject* Target() const { return _target.Get(); }
    bool Shown() const;

    void OnWake() override;
    void OnLateTick(float dt) override;
    void Reflect(engine::Fields& f);

private:
    engine::Ref<engine::SceneObject> _arrow;
    engine::Ref<engine::SceneObject> _target;
};
