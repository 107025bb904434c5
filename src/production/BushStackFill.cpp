/*
 * Runs one endless routine from OnStart that waits for room in the stack, waits the grow duration,
 * then tries to place one new item. The stack presenter and the provider are used without a null
 * check, so both must be set before the component starts.
 */
#include "production/BushStackFill.h"


#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "production/SingleTypeRandomStackableProvider.h"
#include "stacks/GridStackHolders.h"
#include "stacks/StackPresenter.h"


void BushStackFill::Reflect(engine::Fields& f) {
    f("_stackPresenter", _stackPresenter);
    f("_provider", _provider);
    f("_stackHolder", _stackHolder);
    f("_growDuration", _growDuration);
}

void BushStackFill::OnStart() { StartRoutine(GrowLoop()); }

engine::Routine BushStackFill::GrowLoop() {
    for (;;) {
        co_await engine::Until([this] { return !_stackPresenter->IsFull(); });
        // The stack can change during this wait, so Grow checks for room again. An attempt that
        // grows nothing costs another full duration before the next.
        co_await engine::Seconds(_growDuration);
        Grow();
    }
}

void BushStackFill::Grow() {
    engine::SceneObject* spot = _stackHolder ? _stackHolder->FindFreePlace() : nullptr;
    if (!spot) return; // every spot taken: nothing grows this time
    // Filled up meanwhile: growing now would throw and end the loop for the bush's whole life.
    if (!_stackPresenter->CanAddToStack(_provider->Type())) return;
    Stackable* item = _provider->InstantiateStackable();
    // Positioned before it joins the stack, so the stack receives it already at its spot.
    item->transform().SetPosition(spot->transform().position());
    _stackPresenter->AddToStack(item);
}

void BushStackFill::Configure(StackPresenter* stack, SingleTypeRandomStackableProvider* provider, TransformListStackHolder* holder, float growDuration) {
    _stackPresenter = stack;
    _provider = provider;
    _stackHolder = holder;
    _growDuration = growDuration;
}
