#pragma once
// What a revive point needs of the character it raises: the character's own library (customers)
// implements it on the root of the revived-character template.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

class GraveEarth;
namespace engine {
class Animator;
}

class IRevivedCharacter {
public:
    virtual ~IRevivedCharacter() = default;
    virtual void Init(GraveEarth* graveEarth, engine::Animator* coffinAnimator, engine::Component* references) = 0;
    // Climbs out of the grave; ends when the character has set off.
    virtual engine::Routine StartRevive() = 0;
};
