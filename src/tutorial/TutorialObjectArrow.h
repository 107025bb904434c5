#pragma once
// The arrow over the station the player is to go to next. Its copy of the arrow template is made
// when this wakes, at the top of the scene, hidden; SetTarget hangs it on the target (at the
// target's origin: the template itself floats the arrow above it) or hides it.

#include "platform/data/Template.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialArrow.h"

namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class TutorialObjectArrow : public engine::Component, public ITutorialArrow {
public:
    void SetTarget(engine::SceneObject* target) override;
    // The arrow shown, or none.
    engine::SceneObject* SpawnedArrow() const { return _spawnedArrow.Get(); }
    // Where it hangs now; none while hidden.
    engine::SceneObject* Target() const;

    void OnWake() override;
    void Reflect(engine::Fields& f);

private:
    engine::Template<engine::SceneObject> _template;
    engine::Ref<engine::SceneObject> _spawnedArrow;
};
