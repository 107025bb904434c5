#pragma once
// One grave. It opens by itself when it first starts, takes a coffin and a tombstone through its
// input zones while open, is buried by a digger standing at it, and a graveyard clearing empties
// it, raises a revived character from it and opens it again.
//
// A grave given a save key keeps its state between games (open, holding its coffin and tombstone,
// buried): it is written whenever that state changes, and a grave that finds its record at start
// takes that state at once instead of opening again, so a buried grave stays buried and an opened
// grave is counted as dug only the first time it ever opens.
//
// Customers and assistants Lock() the grave they use. The lock is weak: a holder that is destroyed
// no longer counts, and a clearing releases whoever still holds it, so no grave stays reserved by a
// character that has gone.

#include <string>
#include <vector>

#include "core/LockedGameObject.h"
#include "platform/data/Template.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "stacks/StackableType.h"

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

    // Once in the whole game: when the grave has opened for the first time. Not raised by a grave
    // that was open, holding or buried in an earlier game.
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
    // Where the grave keeps its state; an empty key keeps nothing. `openedBefore`: the grave stood
    // in an earlier game, so if no state of it was kept (a save from before graves kept theirs) it
    // opens again without counting as a new grave. Given before the grave starts.
    void SetSaveKey(std::string key, bool openedBefore);
    const std::string& SaveKey() const { return _saveKey; }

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

    // What a grave's stacks may hold when it is restored: each kept item is made again from the
    // template listed for its kind. A kind without one is not restored.
    struct ItemTemplate {
        StackableType _type = StackableType::Coffin;
        engine::Template<Stackable> _template;
        template <class F> void Reflect(F& f) {
            f("_type", _type);
            f("_template", _template);
        }
    };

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
    void SetItemTemplates(std::vector<ItemTemplate> templates) { _itemTemplates = std::move(templates); }

private:
    enum class State : int32_t { Open = 0, Holding = 1, Buried = 2 };
    struct Record;

    engine::Routine OpenRoutine(float delay, bool firstOpening);
    bool Restore();
    void RestoreItems(StackPresenter* stack, const std::vector<int32_t>& kinds);
    void Save() const;
    engine::Routine BuryRoutine(float interactionTime);
    engine::Routine ClearRoutine(engine::Template<engine::SceneObject> revived);
    void SetDug(bool active);
    void UpdateDottedSquare();
    void OnGraveStackAdded(Stackable*);
    void OnStoneStackAdded(Stackable*) { Save(); }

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
    engine::Ref<StackPresenter> _listeningStones;
    std::vector<ItemTemplate> _itemTemplates;
    std::string _saveKey;
    bool _openedBefore = false;
    // The burying has ended and no clearing has emptied the grave since.
    bool _buried = false;
    // Items being put back from the record: nothing to write meanwhile.
    bool _restoring = false;
    engine::RoutineHandle _interaction;
    engine::RoutineHandle _clearing;
    bool _dug = false;
};
