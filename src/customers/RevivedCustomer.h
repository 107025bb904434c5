#pragma once
// A character raised from a grave by a graveyard clearing. Its revive point makes it from the
// urn's template and hands it the grave's earth heap, the coffin model's animator and the scene's
// references (Init), then waits for StartRevive: the earth opens, the coffin shows and opens, the
// character appears, plays its revive and sets off after `_runDelay`, entering its first state
// (normally ReviveLeaveState, which walks it out scattering bills).
//
//   Revive():  hide Model -> DigCoffin() -> "Revive" -> wait _runDelay -> AICharacter::Init -> OnRun()
//
// DigCoffin and OnRun are the steps a variant changes (RevivedZombie climbs out without a coffin).
// With a run delay of 1 s this character sets off one frame more than 5 s after its creation.

#include <cstdint>

#include "ai/AICharacter.h"
#include "graveyard/IRevivedCharacter.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

class CharacterReferences;
class GraveEarth;
class MoneyPayer;
class MoneyZone;
namespace engine {
class Animator;
class SceneObject;
} // namespace engine

class RevivedCustomer : public AICharacter, public IRevivedCharacter {
public:
    engine::Event<RevivedCustomer*> Left;

    void Init(GraveEarth* graveEarth, engine::Animator* coffinAnimator, engine::Component* references) override;
    // Runs Revive() in place; ends when it ends (the character has set off).
    engine::Routine StartRevive() override;

    // Bills into a zone; nothing while the character is not active in the scene.
    void Pay(MoneyZone* moneyZone, int32_t totalPrice);
    // Raises Left.
    void Leave();

    // The scene's references once the character has set off (Revive step 3); null before.
    CharacterReferences* References() const;
    engine::SceneObject* Model() const { return _model.Get(); }
    ::GraveEarth* GraveEarth() const { return _graveEarth.Get(); }
    MoneyPayer* Payer() const { return _moneyPayer.Get(); }
    float RunDelay() const { return _runDelay; }

    void Reflect(engine::Fields& f);

protected:
    virtual engine::Routine OnRun();
    virtual engine::Routine DigCoffin();
    void ShowModel(bool shown);
    void FireCoffin(int32_t trigger);

    static const int32_t IdleId;
    static const int32_t OpenId;
    static const int32_t DisappearId;
    static const int32_t ReviveId;

    engine::Ref<MoneyPayer> _moneyPayer;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _model; // "Model" in level data
    float _runDelay = 1.f;                   // seconds
    engine::Ref<::GraveEarth> _graveEarth;   // "GraveEarth", set by Init
    engine::Ref<engine::Animator> _coffinAnimator;
    // Kept apart from the shared ones (AICharacter::Init) until the character sets off (Revive step 3).
    engine::Ref<CharacterReferences> _references;

private:
    engine::Routine Revive();
};
