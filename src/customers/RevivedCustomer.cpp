/*
 * Plays a character's rise from the grave as a chain of awaited routines. Init must come first,
 * since it stores the earth, coffin and references that the chain uses. StartRevive awaits Revive,
 * which awaits DigCoffin and later OnRun, so its caller resumes only when the whole chain has
 * ended.
 */
#include "customers/RevivedCustomer.h"

#include "customers/CharacterReferences.h"
#include "graveyard/GraveEarth.h"
#include "money/MoneyPayer.h"
#include "platform/anim/Animator.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"

const int32_t RevivedCustomer::IdleId = engine::Animator::StringToHash("Idle");
const int32_t RevivedCustomer::OpenId = engine::Animator::StringToHash("Open");
const int32_t RevivedCustomer::DisappearId = engine::Animator::StringToHash("Disappear");
const int32_t RevivedCustomer::ReviveId = engine::Animator::StringToHash("Revive");

void RevivedCustomer::Init(::GraveEarth* graveEarth, engine::Animator* coffinAnimator, engine::Component* references) {
    _graveEarth = graveEarth;
    _coffinAnimator = coffinAnimator;
    // A component of another type leaves the reference null.
    _references = dynamic_cast<CharacterReferences*>(references);
}

CharacterReferences* RevivedCustomer::References() const {
    return dynamic_cast<CharacterReferences*>(SharedReferences());
}

engine::Routine RevivedCustomer::StartRevive() { co_await Revive(); }

// These routines run inside the grave's clearing, not as the character's own: the character may be
// gone when one resumes (it reached a nearby exit, the level went), so each checks before going on.
engine::Routine RevivedCustomer::Revive() {
    // The reference is a local of the routine, so it can be tested after a wait even when the
    // character is gone; reading a member first would touch a dead object.
    const engine::Ref<RevivedCustomer> self(this);
    // Hidden before the first wait, so the character does not show until DigCoffin reveals it.
    ShowModel(false);
    co_await DigCoffin();
    if (!self) co_return;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(ReviveId);
    co_await engine::Seconds(_runDelay);
    if (!self) co_return;
    AICharacter::Init(_references.Get());
    co_await OnRun();
}

// Counted from the start: Idle at 0 s, Open at 2 s, the model at 3 s, the end at 4 s.
engine::Routine RevivedCustomer::DigCoffin() {
    const engine::Ref<RevivedCustomer> self(this);
    if (::GraveEarth* earth = _graveEarth.Get()) earth->DigUp(3.f);
    if (engine::Animator* coffin = _coffinAnimator.Get()) coffin->object().SetActive(true);
    FireCoffin(IdleId);
    co_await engine::Seconds(2.f);
    if (!self) co_return;
    FireCoffin(OpenId);
    co_await engine::Seconds(1.f);
    if (!self) co_return;
    ShowModel(true);
    // Nothing here touches the character after this wait; Revive makes its own check on resuming.
    co_await engine::Seconds(1.f);
}

engine::Routine RevivedCustomer::OnRun() {
    const engine::Ref<RevivedCustomer> self(this);
    // Leaves a frame between AICharacter::Init and Run.
    co_await engine::NextFrame();
    if (!self) co_return;
    Run();
    FireCoffin(DisappearId);
}

void RevivedCustomer::ShowModel(bool shown) {
    if (engine::SceneObject* model = _model.Get()) model->SetActive(shown);
}

void RevivedCustomer::FireCoffin(int32_t trigger) {
    if (engine::Animator* coffin = _coffinAnimator.Get()) coffin->SetTrigger(trigger);
}

void RevivedCustomer::Pay(MoneyZone* moneyZone, int32_t totalPrice) {
    if (!object().activeInHierarchy() || !_moneyPayer) return;
    _moneyPayer->Pay(moneyZone, totalPrice);
}

void RevivedCustomer::Leave() { Left.Raise(this); }

void RevivedCustomer::Reflect(engine::Fields& f) {
    AICharacter::Reflect(f);
    f("_moneyPayer", _moneyPayer);
    f("_animator", _animator);
    f("Model", _model);
    f("_runDelay", _runDelay);
}
