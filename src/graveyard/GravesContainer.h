#pragma once
// The graves of the graveyard, in order. It counts the graves opened (saved), tells the lever when
// every grave is buried, and runs the clearing: one stored urn is consumed, every grave is emptied
// and raises a revived character, and the graves open again.

#include <functional>
#include <vector>

#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Grave;
class Graveyard;
class IntProgress;
class StackPresenter;
namespace engine {
class Animator;
class Fields;
class ParticleEffect;
} // namespace engine

class GravesContainer : public engine::Component {
public:
    // A grave has opened for the first time (and is counted as dug).
    engine::Event<Grave&> BecameEmpty;
    // A clearing has opened a grave again: empty and free to take, but not a new grave. Kept apart
    // from BecameEmpty, which the customer waiting for a grave reacts to only on first openings.
    engine::Event<Grave&> Reopened;
    engine::Event<> Cleared;

    // Some grave is open, holds no coffin and is not reserved.
    bool HasEmptyGrave() const;
    // The first empty grave in order; InvalidOperationException when there is none.
    Grave& TakeEmptyGrave() const;
    bool HasGrave(const std::function<bool(const Grave&)>& predicate) const;
    bool AllGraves(const std::function<bool(const Grave&)>& predicate) const;
    // The first grave matching; nullptr when none does.
    Grave* TakeGrave(const std::function<bool(const Grave&)>& predicate) const;
    void Add(Grave* grave);
    // Clears when every grave is buried, an urn is stored and no clearing runs; else nothing.
    void TryClear();
    bool Clearing() const { return IsRunning(_clear); }
    // A destroyed grave reads as none and is skipped.
    const std::vector<engine::Ref<Grave>>& Graves() const { return _graves; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    struct Parts {
        Graveyard* graveyard;
        IntProgress* gravesDugProgress;
        engine::Component* characterReferences;
        StackPresenter* urnContainer;
        engine::ParticleEffect* smoke;
        engine::Animator* urnAnimator;
    };
    // Before the container wakes.
    void Configure(const Parts& parts);

private:
    engine::Routine ClearRoutine();
    bool AllBuried() const;
    void UpdateLever();
    void Listen(Grave& grave);
    void Ignore(Grave& grave);
    void OnGraveOpened(Grave& grave);
    void OnGraveUpdated(Grave&) { UpdateLever(); }
    void OnGraveReopened(Grave& grave) { Reopened.Raise(grave); }

    engine::Ref<Graveyard> _graveyard;
    IntProgress* _gravesDugProgress = nullptr;
    engine::Ref<engine::Component> _characterReferences;
    engine::Ref<StackPresenter> _urnContainer;
    engine::Ref<engine::ParticleEffect> _smoke;
    engine::Ref<engine::Animator> _urnAnimator;
    std::vector<engine::Ref<Grave>> _graves;
    engine::RoutineHandle _clear;
    bool _listening = false;
};
