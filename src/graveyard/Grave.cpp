/*
 * Runs a grave through opening, burying and clearing, each as a routine. `_dug` is the state they
 * share: SetDug changes it together with the input zones and the dotted mark, so it should not be
 * written directly. The routine handles tell Interacting() and Clearing() what is under way, and
 * the three events report the end of each stage.
 */
#include "graveyard/Grave.h"

#include "graveyard/CreatureRevive.h"
#include "graveyard/GraveEarth.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

bool Grave::HasCoffin() const {
    const StackPresenter* stack = _graveStack.Get();
    // A missing stack counts as no coffin, so such a grave can never be buried.
    return stack && stack->Count() > 0;
}

engine::Transform* Grave::PlacePoint() const {
    engine::SceneObject* o = _placePoint.Get();
    return o ? &o->transform() : nullptr;
}

engine::Transform* Grave::ServePoint() const {
    engine::SceneObject* o = _servePoint.Get();
    return o ? &o->transform() : nullptr;
}

void Grave::OnEnable() {
    // The stack subscribed to is remembered, so OnDisable leaves that same one even if
    // `_graveStack` has been changed by Configure since.
    if ((_listening = _graveStack.Get())) _listening->Added.Subscribe(this, &Grave::OnGraveStackAdded);
}

void Grave::OnDisable() {
    if (StackPresenter* stack = _listening.Get()) stack->Added.Unsubscribe(this, &Grave::OnGraveStackAdded);
    _listening.Reset();
}

void Grave::OnStart() { StartRoutine(OpenRoutine(DelayBeforeBury)); }

engine::Routine Grave::OpenRoutine(float delay) {
    if (GraveEarth* earth = _earth.Get()) earth->DigUp(delay);
    // The zones open at once, while the earth is still rising; BecameEmpty follows only after the
    // delay, 2 seconds from OnStart.
    SetDug(true);
    co_await engine::Seconds(delay);
    BecameEmpty.Raise(*this);
}

void Grave::StartInteraction(float interactionTime) {
    if (!HasCoffin() || !Dug()) return;
    _interaction = StartRoutine(BuryRoutine(interactionTime));
}

engine::Routine Grave::BuryRoutine(float interactionTime) {
    // Closing the grave first makes CanInteract() fail for a second digger and takes the dotted
    // mark away.
    SetDug(false);
    if (GraveEarth* earth = _earth.Get()) earth->DigIn(interactionTime);
    co_await engine::Seconds(interactionTime);
    Updated.Raise(*this);
}

void Grave::ClearGrave(Urn* urn) {
    engine::Template<engine::SceneObject> revived;
    // The template is taken out here because the caller destroys the urn right after; the routine
    // must not hold on to the urn itself.
    if (urn) revived = urn->RevivedCustomer();
    _clearing = StartRoutine(ClearRoutine(revived));
}

engine::Routine Grave::ClearRoutine(engine::Template<engine::SceneObject> revived) {
    co_await engine::NextFrame();
    if (StackPresenter* stones = _stoneStack.Get()) Extentions::Clear(*stones);
    if (StackPresenter* coffins = _graveStack.Get()) Extentions::Clear(*coffins);
    // Whoever reserved the grave for this coffin is done with it.
    Unlock();
    if (CreatureRevive* revive = _creatureRevive.Get()) {
        revive->Init(_characterReferences.Get(), revived);
        co_await revive->Revive();
    }
    // The zones stay shut until the revive has ended, so no new coffin lands on a character still
    // climbing out.
    SetDug(true);
    // Off whatever SetDug worked out; the next coffin added brings the check round again.
    if (engine::SceneObject* mark = _dottedSquare.Get()) mark->SetActive(false);
    Reopened.Raise(*this);
}

void Grave::Init(engine::Component* characterReferences) { _characterReferences = characterReferences; }

void Grave::SetDug(bool active) {
    _dug = active;
    if (engine::SceneObject* triggers = _stackTriggers.Get()) triggers->SetActive(active);
    UpdateDottedSquare();
}

void Grave::UpdateDottedSquare() {
    // The mark shows only where a digger could start: an open grave with a coffin that nobody is
    // burying.
    if (engine::SceneObject* mark = _dottedSquare.Get()) mark->SetActive(Dug() && !Interacting() && HasCoffin());
}

void Grave::Reflect(engine::Fields& f) {
    f("_dottedSquare", _dottedSquare);
    f("_earth", _earth);
    f("_graveStack", _graveStack);
    f("_stoneStack", _stoneStack);
    f("_stackTriggers", _stackTriggers);
    f("_creatureRevive", _creatureRevive);
    f("PlacePoint", _placePoint);
    f("ServePoint", _servePoint);
}

void Grave::Configure(const Parts& parts) {
    _dottedSquare = parts.dottedSquare;
    _earth = parts.earth;
    _graveStack = parts.graveStack;
    _stoneStack = parts.stoneStack;
    _stackTriggers = parts.stackTriggers;
    _creatureRevive = parts.creatureRevive;
    _placePoint = parts.placePoint;
    _servePoint = parts.servePoint;
}
