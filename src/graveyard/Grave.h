#pragma once
// One grave. It opens by itself when it first starts, takes a coffin and a tombstone through its
// input zones while open, is buried by a digger standing at it, and a graveyard clearing empties
// it, raises a revived character from it and opens it again.
//
// Customers and assistants Lock() the grave they use. The lock is weak: a holder that is destroyed
// no longer counts, and a clearing releases whoever still holds it, so no grave stays reserved by a
// character that has gone.

#include "core/LockedGameObject.h"
#include "platform/data/Template.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

class CreatureRevive;
class GraveEarth;
class Stackable;
class StackPresenter;
class Urn;
namespace engine {
class Fields;
class SceneObject;
class Transform;
} // namespace engine

class Grave : public LockedGameObject {
public:
    static constexpr float DelayBeforeBury = 2.f;

    // Once, when the grave has opened for the first time.
    engine::Event<Grave&> BecameEmpty;
    // A burying routine has ended: the grave is buried.
    engine::Event<Grave&> Updated;
    // A clearing has opened the grave again (it is empty and free to take).
    engine::Event<Grave&> Reopened;

    void StartInteraction(float interactionTime);
    // The digger is done; the burying routine ends on its own as well.
    void StopInteraction() { _interaction = {}; }
    void ClearGrave(Urn* urn);
    void Init(engine::Component* characterReferences);

    bool HasCoffin() const;
    bool Dug() const { return _dug; }
    bool Interacting() const { return IsRunning(_interaction); }
    bool Clearing() const { return IsRunning(_clearing); }
    bool CanInteract() const { return !Interacting() && HasCoffin() && Dug(); }
    // Buried: a coffin under closed earth, and no clearing under way (its coffin goes a frame later).
    bool Buried() const { return HasCoffin() && !Dug() && !Clearing(); }
    engine::Transform* PlacePoint() const;
    engine::Transform* ServePoint() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);

    struct Parts {
        engine::SceneObject* dottedSquare;
        GraveEarth* earth;
        StackPresenter* graveStack;
        StackPresenter* stoneStack;
        engine::SceneObject* stackTriggers;
        CreatureRevive* creatureRevive;
        engine::SceneObject* placePoint;
        engine::SceneObject* servePoint;
    };
    void Configure(const Parts& parts);

private:
    engine::Routine OpenRoutine(float delay);
    engine::Routine BuryRoutine(float interactionTime);
    engine::Routine ClearRoutine(engine::Template<engine::SceneObject> revived);
    void SetDug(bool active);
    void UpdateDottedSquare();
    void OnGraveStackAdded(Stackable*) { UpdateDottedSquare(); }

    engine::Ref<engine::SceneObject> _dottedSquare;
    engine::Ref<GraveEarth> _earth;
    engine::Ref<StackPresenter> _graveStack;
    engine::Ref<StackPresenter> _stoneStack;
    engine::Ref<engine::SceneObject> _stackTriggers;
    engine::Ref<CreatureRevive> _creatureRevive;
    engine::Ref<engine::SceneObject> _placePoint;
    engine::Ref<engine::SceneObject> _servePoint;
    engine::Ref<engine::Component> _characterReferences;
    engine::Ref<StackPresenter> _listening;
    engine::RoutineHandle _interaction;
    engine::RoutineHandle _clearing;
    bool _dug = false;
};
