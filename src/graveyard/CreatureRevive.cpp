/*
 * Raises one character out of a grave. Init hands over the references and the template, and must
 * come before Revive, which makes the character, passes it the grave's earth and coffin animator
 * and waits for its own routine to end. The obstacle is off for that whole stretch.
 */
#include "graveyard/CreatureRevive.h"

#include "graveyard/GraveEarth.h"
#include "graveyard/IRevivedCharacter.h"
#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void CreatureRevive::Init(engine::Component* characterReferences,
                          engine::Template<engine::SceneObject> customerTemplate) {
    _references = characterReferences;
    _customerTemplate = customerTemplate;
}

engine::Routine CreatureRevive::Revive() {
    SetObstacle(false);
    // An empty template skips to the end and leaves `_revived` as it was.
    if (_customerTemplate) {
        // Standing in the pit, whatever pose the template was authored at.
        const engine::Transform& at = transform();
        engine::SceneObject* revived = engine::Instantiate(_customerTemplate, &object(), at.position(), at.rotation());
        // Stored before the search below, so Revived() also returns an object that has no
        // IRevivedCharacter.
        _revived = revived;
        IRevivedCharacter* character = nullptr;
        if (revived)
            for (const auto& c : revived->components())
                if ((character = dynamic_cast<IRevivedCharacter*>(c.get()))) break;
        if (character) {
            character->Init(_graveEarth.Get(), _coffinAnimator.Get(), _references.Get());
            co_await character->StartRevive();
        }
    }
    SetObstacle(true);
    // Even a revive that raises nobody takes a frame, so the awaiting grave reopens after the
    // obstacle is back.
    co_await engine::NextFrame();
}

void CreatureRevive::SetObstacle(bool on) {
    if (engine::NavObstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(on);
}

void CreatureRevive::Reflect(engine::Fields& f) {
    f("_coffinAnimator", _coffinAnimator);
    f("_graveEarth", _graveEarth);
    f("_obstacle", _obstacle);
}

void CreatureRevive::Configure(engine::Animator* coffinAnimator, GraveEarth* graveEarth, engine::NavObstacle* obstacle) {
    _coffinAnimator = coffinAnimator;
    _graveEarth = graveEarth;
    _obstacle = obstacle;
}
