/*
 * Runs a grave through opening, filling, burying and clearing with timed routines, and saves its
 * progress in the key-value store. OnStart either rebuilds the grave from its record or digs it
 * open; items added to the stacks and the end of a burying are saved, and a clearing empties both
 * stacks before opening the grave again. SetDug changes _dug together with the stack triggers and
 * the dotted square. _buried is kept apart from _dug, because _dug is already false while a
 * burying is still running.
 */
#include "graveyard/Grave.h"

#include "graveyard/CreatureRevive.h"
#include "graveyard/GraveEarth.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

// The kept state: what the grave is and the kinds of the items in its two stacks, bottom first.
struct Grave::Record {
    int32_t _state = 0;
    std::vector<int32_t> _coffins;
    std::vector<int32_t> _tombstones;
    // WITH_DEFAULT lets a record that lacks a field still load: the field keeps the value of a
    // fresh Record, 0 or an empty list.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Record, _state, _coffins, _tombstones)
};

namespace {
std::vector<int32_t> KindsIn(const StackPresenter* stack) {
    std::vector<int32_t> kinds;
    if (stack)
        for (const Stackable* item : stack->Data()) kinds.push_back(static_cast<int32_t>(item->Type()));
    return kinds;
}
} // namespace

bool Grave::HasCoffin() const {
    const StackPresenter* stack = _graveStack.Get();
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
    if ((_listening = _graveStack.Get())) _listening->Added.Subscribe(this, &Grave::OnGraveStackAdded);
    if ((_listeningStones = _stoneStack.Get())) _listeningStones->Added.Subscribe(this, &Grave::OnStoneStackAdded);
}

void Grave::OnDisable() {
    if (StackPresenter* stack = _listening.Get()) stack->Added.Unsubscribe(this, &Grave::OnGraveStackAdded);
    if (StackPresenter* stack = _listeningStones.Get()) stack->Added.Unsubscribe(this, &Grave::OnStoneStackAdded);
    _listening.Reset();
    _listeningStones.Reset();
}

void Grave::OnGraveStackAdded(Stackable*) {
    UpdateDottedSquare();
    Save();
}

void Grave::SetSaveKey(std::string key, bool openedBefore) {
    _saveKey = std::move(key);
    _openedBefore = openedBefore;
}

void Grave::OnStart() {
    // A record means the grave has opened in an earlier game, so neither the digging nor
    // BecameEmpty follows.
    if (Restore()) return;
    StartRoutine(OpenRoutine(DelayBeforeBury, !_openedBefore));
}

engine::Routine Grave::OpenRoutine(float delay, bool firstOpening) {
    if (GraveEarth* earth = _earth.Get()) earth->DigUp(delay);
    // The grave counts as dug from the start of the delay, so its stack triggers are on while the
    // heap is still rising.
    SetDug(true);
    co_await engine::Seconds(delay);
    // Kept from here on: the next game finds the grave open (or further on) and does not count it.
    Save();
    if (firstOpening) BecameEmpty.Raise(*this);
}

bool Grave::Restore() {
    const engine::KeyValueStore* store = engine::KeyValueStore::Current();
    Record record;
    if (_saveKey.empty() || !store || !engine::ReadRecord(*store, _saveKey, record)) return false;
    // Handlers of Added call Save. Without this flag, a buried grave with a coffin and a tombstone
    // could be written back as Holding with only the coffin, since _buried is not set yet.
    _restoring = true;
    RestoreItems(_graveStack.Get(), record._coffins);
    RestoreItems(_stoneStack.Get(), record._tombstones);
    _restoring = false;
    // Buried means a coffin under the earth: a record naming no coffin that can be made again
    // leaves the grave open rather than buried over nothing, which nobody could ever clear.
    _buried = record._state == static_cast<int32_t>(State::Buried) && HasCoffin();
    // The earth takes its final pose at once: the grave is as it was left, not being dug.
    if (_buried) {
        SetDug(false);
        if (GraveEarth* earth = _earth.Get()) earth->DigIn(0.f);
    } else {
        // Open and Holding are restored alike, as the stacks already show the difference. SetDug
        // comes after the items are back, so the dotted square appears if there is a coffin.
        SetDug(true);
        if (GraveEarth* earth = _earth.Get()) earth->DigUp(0.f);
    }
    return true;
}

void Grave::RestoreItems(StackPresenter* stack, const std::vector<int32_t>& kinds) {
    if (!stack) return;
    for (int32_t kind : kinds) {
        const auto type = static_cast<StackableType>(kind);
        const ItemTemplate* made = nullptr;
        // The loop does not stop at a match, so the last usable template listed for a kind wins.
        for (const ItemTemplate& t : _itemTemplates)
            if (t._type == type && t._template) made = &t;
        // Skips just this item; the ones after it are still tried.
        if (!made || !stack->CanAddToStack(type)) continue;
        Stackable* item = engine::Instantiate(made->_template, &stack->object());
        item->transform().SetPosition(stack->object().transform().position());
        stack->AddToStack(item);
        engine::Tweens::CompleteAll(item->transform());
    }
}

void Grave::Save() const {
    if (_saveKey.empty() || _restoring) return;
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) return;
    Record record;
    record._coffins = KindsIn(_graveStack.Get());
    record._tombstones = KindsIn(_stoneStack.Get());
    const bool holds = !record._coffins.empty() || !record._tombstones.empty();
    // Buried outranks Holding. A coffin gives 1 until its burying has ended and 2 afterwards, so a
    // game that ends during the burying finds the grave open with its coffin.
    record._state = static_cast<int32_t>(_buried ? State::Buried : holds ? State::Holding : State::Open);
    engine::WriteRecord(*store, _saveKey, record);
}

void Grave::StartInteraction(float interactionTime) {
    // BuryRoutine clears _dug at its start, so a call during a burying or on a buried grave does
    // nothing.
    if (!HasCoffin() || !Dug()) return;
    _interaction = StartRoutine(BuryRoutine(interactionTime));
}

engine::Routine Grave::BuryRoutine(float interactionTime) {
    SetDug(false);
    if (GraveEarth* earth = _earth.Get()) earth->DigIn(interactionTime);
    co_await engine::Seconds(interactionTime);
    // Set before Save, which would otherwise write Holding; Updated is raised last, so its
    // listeners find the state already recorded.
    _buried = true;
    Save();
    Updated.Raise(*this);
}

void Grave::ClearGrave(Urn* urn) {
    engine::Template<engine::SceneObject> revived;
    // The template is taken now because the routine goes on a frame later and should not depend on
    // the urn still being there. Without an urn it stays empty.
    if (urn) revived = urn->RevivedCustomer();
    _clearing = StartRoutine(ClearRoutine(revived));
}

engine::Routine Grave::ClearRoutine(engine::Template<engine::SceneObject> revived) {
    co_await engine::NextFrame();
    // Both stacks are cleared before the Save below, which reads them, so the record becomes Open
    // with no items.
    if (StackPresenter* stones = _stoneStack.Get()) Extentions::Clear(*stones);
    if (StackPresenter* coffins = _graveStack.Get()) Extentions::Clear(*coffins);
    // Kept as open from here: the urn is spent, so a game that ends during the revive must not
    // find the grave buried again.
    _buried = false;
    Save();
    // Whoever reserved the grave for this coffin is done with it.
    Unlock();
    if (CreatureRevive* revive = _creatureRevive.Get()) {
        revive->Init(_characterReferences.Get(), revived);
        // The grave waits for the revive to end before it is dug again, so its stack triggers stay
        // off until then.
        co_await revive->Revive();
    }
    SetDug(true);
    if (engine::SceneObject* mark = _dottedSquare.Get()) mark->SetActive(false);
    Reopened.Raise(*this);
}

void Grave::Init(engine::Component* characterReferences) { _characterReferences = characterReferences; }

void Grave::SetDug(bool active) {
    _dug = active;
    if (engine::SceneObject* triggers = _stackTriggers.Get()) triggers->SetActive(active);
    UpdateDottedSquare();
}

// The mark shows under the same three conditions as CanInteract. Nothing polls them, so code that
// changes one must call this afterwards.
void Grave::UpdateDottedSquare() {
    if (engine::SceneObject* mark = _dottedSquare.Get()) mark->SetActive(Dug() && !Interacting() && HasCoffin());
}

void Grave::Reflect(engine::Fields& f) {
    f("_dottedSquare", _dottedSquare);
    f("_earth", _earth);
    f("_graveStack", _graveStack);
    f("_stoneStack", _stoneStack);
    f("_stackTriggers", _stackTriggers);
    f("_creatureRevive", _creatureRevive);
    // This key and the next have no underscore, unlike their members; data using these names
    // depends on the strings.
    f("PlacePoint", _placePoint);
    f("ServePoint", _servePoint);
    f("_itemTemplates", _itemTemplates);
    f("_saveKey", _saveKey);
}

// To be called before the grave is enabled, since OnEnable subscribes to the stacks given here.
// Item templates and the save key are set separately: without templates no item is restored, and
// without a key nothing is kept.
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
