/*
 * Keeps the list of graves in play, answers questions about them and clears them all against one
 * urn. OnWake collects the graves already switched on, and Add takes in later ones; `_listening`
 * keeps the event subscriptions in step with the component's own switch. TryClear checks the
 * conditions and starts ClearRoutine, which takes the urn and hands it to each grave. The list
 * holds weak references, so each walk skips graves that are gone.
 */
#include "graveyard/GravesContainer.h"

#include "core/Progress.h"
#include "graveyard/Grave.h"
#include "graveyard/Graveyard.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

namespace {
// Free to take: open and without a coffin, reserved by nobody, and not still finishing a clearing.
bool IsEmpty(const Grave& g) { return !g.HasCoffin() && g.Dug() && !g.IsLocked() && !g.Clearing(); }

// Active below `root`: the grave's object and every object between it and the root are switched on.
// The container wakes before the graves below it, so their own switches are what counts.
bool ActiveBelow(const engine::SceneObject& root, const engine::SceneObject* o) {
    // The root's own switch is not looked at. An object that is not below the root is checked all
    // the way up.
    for (; o && o != &root; o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}
} // namespace

void GravesContainer::OnWake() {
    _graves.clear();
    for (Grave* grave : object().GetComponentsInChildren<Grave>(true)) {
        // A grave that is switched off is left out here and can join later through Add.
        if (!ActiveBelow(object(), &grave->object())) continue;
        grave->Init(_characterReferences.Get());
        _graves.emplace_back(grave);
    }
}

void GravesContainer::OnEnable() {
    for (const engine::Ref<Grave>& g : _graves)
        if (Grave* grave = g.Get()) Listen(*grave);
    // Add reads this flag: a grave added while the container is off is subscribed by the next
    // OnEnable, and one added while it is on is subscribed at once. Without it a grave could be
    // subscribed twice or not at all.
    _listening = true;
}

void GravesContainer::OnDisable() {
    for (const engine::Ref<Grave>& g : _graves)
        if (Grave* grave = g.Get()) Ignore(*grave);
    _listening = false;
}

void GravesContainer::Listen(Grave& grave) {
    grave.BecameEmpty.Subscribe(this, &GravesContainer::OnGraveOpened);
    grave.Updated.Subscribe(this, &GravesContainer::OnGraveUpdated);
    grave.Reopened.Subscribe(this, &GravesContainer::OnGraveReopened);
}

void GravesContainer::Ignore(Grave& grave) {
    grave.BecameEmpty.Unsubscribe(this, &GravesContainer::OnGraveOpened);
    grave.Updated.Unsubscribe(this, &GravesContainer::OnGraveUpdated);
    grave.Reopened.Unsubscribe(this, &GravesContainer::OnGraveReopened);
}

void GravesContainer::OnGraveOpened(Grave& grave) {
    if (_gravesDugProgress) {
        // Counts first openings only; a grave opened again by a clearing raises Reopened, which
        // has its own handler.
        _gravesDugProgress->Add(1);
        _gravesDugProgress->Save();
    }
    BecameEmpty.Raise(grave);
}

bool GravesContainer::HasEmptyGrave() const { return HasGrave(IsEmpty); }

Grave& GravesContainer::TakeEmptyGrave() const {
    // Takes nothing off the list and sets no lock: until the caller locks the grave, the next call
    // can return the same one. Check HasEmptyGrave first, as having none throws.
    Grave* grave = TakeGrave(IsEmpty);
    if (!grave) throw engine::InvalidOperationException("");
    return *grave;
}

bool GravesContainer::HasGrave(const std::function<bool(const Grave&)>& predicate) const {
    return TakeGrave(predicate) != nullptr;
}

bool GravesContainer::AllGraves(const std::function<bool(const Grave&)>& predicate) const {
    for (const engine::Ref<Grave>& g : _graves)
        if (const Grave* grave = g.Get(); grave && !predicate(*grave)) return false;
    // True as well when there are no graves at all, unlike AllBuried.
    return true;
}

Grave* GravesContainer::TakeGrave(const std::function<bool(const Grave&)>& predicate) const {
    for (const engine::Ref<Grave>& g : _graves)
        if (Grave* grave = g.Get(); grave && predicate(*grave)) return grave;
    return nullptr;
}

void GravesContainer::Add(Grave* grave) {
    if (!grave) return;
    // A grave may arrive both from OnWake and from GraveList; listing it twice would subscribe its
    // events twice.
    for (const engine::Ref<Grave>& g : _graves)
        if (g.Get() == grave) return;
    _graves.emplace_back(grave);
    if (_listening) Listen(*grave);
    UpdateLever();
}

bool GravesContainer::AllBuried() const {
    bool any = false;
    for (const engine::Ref<Grave>& g : _graves) {
        const Grave* grave = g.Get();
        if (!grave) continue;
        if (!grave->Buried()) return false;
        any = true;
    }
    // Two buried graves and one that is gone give true, two buried and one open give false, and an
    // empty list gives false, so a graveyard without graves cannot be cleared.
    return any;
}

void GravesContainer::UpdateLever() {
    // The urn is not part of this test, so the lever can show ready while TryClear still refuses
    // for want of one.
    if (Graveyard* graveyard = _graveyard.Get()) graveyard->SetLeverEffects(AllBuried() && !Clearing());
}

void GravesContainer::TryClear() {
    StackPresenter* urns = _urnContainer.Get();
    // ButtonUpdateGraveyard calls this on every step the player stands there, so a call that finds
    // a clearing under way or a condition unmet must do nothing.
    if (Clearing() || !AllBuried() || !urns || !urns->CanRemoveFromStack(StackableType::Urn)) return;
    // Raised before the urn is taken, so listeners cannot count on any grave having been emptied.
    Cleared.Raise();
    _clear = StartRoutine(ClearRoutine());
    if (Graveyard* graveyard = _graveyard.Get()) graveyard->UpdatingGraves();
}

engine::Routine GravesContainer::ClearRoutine() {
    if (engine::Animator* a = _urnAnimator.Get()) a->SetBool("isUp", true);
    co_await engine::Seconds(1.f);
    if (engine::Animator* a = _urnAnimator.Get()) a->SetBool("isUp", false);
    // The urn may have been carried off while the display rose: then nothing is cleared.
    StackPresenter* urns = _urnContainer.Get();
    Stackable* taken =
        urns && urns->CanRemoveFromStack(StackableType::Urn) ? urns->RemoveFromStack(StackableType::Urn) : nullptr;
    if (!taken) {
        // Set directly, as UpdateLever would also ask Clearing() while this routine is still
        // running.
        if (Graveyard* graveyard = _graveyard.Get()) graveyard->SetLeverEffects(AllBuried());
        co_return;
    }
    // A taken item that is not an Urn gives null here; the graves are then cleared but raise
    // nobody.
    auto* urn = dynamic_cast<Urn*>(taken);
    for (const engine::Ref<Grave>& g : _graves)
        if (Grave* grave = g.Get()) grave->ClearGrave(urn);
    if (engine::ParticleEffect* smoke = _smoke.Get()) smoke->Play();
    // Destroyed last, because ClearGrave still reads the template from the urn.
    engine::Destroy(&taken->object());
}

void GravesContainer::Reflect(engine::Fields& f) {
    f("_graveyard", _graveyard);
    f("_gravesDugProgress", _gravesDugProgress);
    f("_characterReferences", _characterReferences);
    f("_urnContainer", _urnContainer);
    f("_smoke", _smoke);
    f("_urnAnimator", _urnAnimator);
}

void GravesContainer::Configure(const Parts& parts) {
    _graveyard = parts.graveyard;
    _gravesDugProgress = parts.gravesDugProgress;
    _characterReferences = parts.characterReferences;
    _urnContainer = parts.urnContainer;
    _smoke = parts.smoke;
    _urnAnimator = parts.urnAnimator;
}
