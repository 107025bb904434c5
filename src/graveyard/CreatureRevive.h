#pragma once
// A grave's revive point: during a clearing it raises one revived character from the urn's template
// and keeps the grave's navigation obstacle off until the character has set off.

#include "platform/data/Template.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GraveEarth;
namespace engine {
class Animator;
class Fields;
class NavObstacle;
class SceneObject;
} // namespace engine

class CreatureRevive : public engine::Component {
public:
    void Init(engine::Component* characterReferences, engine::Template<engine::SceneObject> customerTemplate);
    // The routine the grave awaits. An empty template raises nobody; a template without an
    // IRevivedCharacter stands where it was made and the revive ends at once.
    engine::Routine Revive();

    // The character of the last revive, none once it is gone.
    engine::SceneObject* Revived() const { return _revived.Get(); }

    void Reflect(engine::Fields& f);
    void Configure(engine::Animator* coffinAnimator, GraveEarth* graveEarth, engine::NavObstacle* obstacle);

private:
    void SetObstacle(bool on);

    engine::Ref<engine::Animator> _coffinAnimator;
    engine::Ref<GraveEarth> _graveEarth;
    engine::Ref<engine::NavObstacle> _obstacle;
    engine::Ref<engine::Component> _references;
    engine::Template<engine::SceneObject> _customerTemplate;
    engine::Ref<engine::SceneObject> _revived;
};
