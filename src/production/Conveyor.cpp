/*
 * Turns items from a start stack into products on an end stack, one at a time. A routine takes an
 * item, sends it to the box and starts the timer, which OnTick advances. When the timer completes,
 * the item is swapped for its product. _removedItem links the two halves: the routine sets it, and
 * the completion handler clears it to let the next item in.
 */
#include "production/Conveyor.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "presentation/TimerView.h"
#include "production/StackableTransformation.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"

void Conveyor::Reflect(engine::Fields& f) {
    f("_stackableTransformation", _stackableTransformation);
    f("_resourceType", _resourceType);
    f("_startStack", _startStack);
    f("_endStack", _endStack);
    f("_transfomrateBox", _transfomrateBox);
    f("_transformateEffect", _transformateEffect);
    f("_timerView", _timerView);
    f("_takePoint", _takePoint);
    f("_placePoint", _placePoint);
}

// Leaves the take and place points alone; they are set through Reflect, and their getters return
// null without them.
void Conveyor::Configure(const Parts& parts) {
    _stackableTransformation = parts.transformation;
    _resourceType = parts.resourceType;
    _startStack = parts.startStack;
    _endStack = parts.endStack;
    _transfomrateBox = parts.box;
    _transformateEffect = parts.effect;
    _timerView = parts.timerView;
}

bool Conveyor::FullInput() const { return _startStack->IsFull(); }
int32_t Conveyor::EndCount() const { return _endStack->Count(); }
int32_t Conveyor::StartCount() const { return _startStack->Count(); }
StackableType Conveyor::ProducibleType() const { return _stackableTransformation->Type(); }
bool Conveyor::CanAddToStack(StackableType type) const { return _startStack->CanAddToStack(type); }

engine::Transform* Conveyor::TakePoint() const {
    engine::SceneObject* point = _takePoint.Get();
    return point ? &point->transform() : nullptr;
}

engine::Transform* Conveyor::PlacePoint() const {
    engine::SceneObject* point = _placePoint.Get();
    return point ? &point->transform() : nullptr;
}

void Conveyor::OnEnable() {
    if (_timerView) _timerView->Init(_timer);
    // The flag keeps a repeated enable from subscribing twice, which would run the completion
    // handler twice per item.
    if (!_listening) {
        _timer.Completed.Subscribe(this, &Conveyor::OnTimerCompleted);
        _listening = true;
    }
    // Back from a deactivation, which ended the loop (see the header).
    if (started() && !IsRunning(_processing)) _processing = StartRoutine(ProcessingLoop());
}

// _removedItem is kept, so a loop restarted by OnEnable still waits for the item already in the
// box.
void Conveyor::OnDisable() {
    if (_listening) _timer.Completed.Unsubscribe(this, &Conveyor::OnTimerCompleted);
    _listening = false;
}

void Conveyor::OnStart() {
    // The check keeps a second loop from running beside the first and taking items of its own.
    if (!IsRunning(_processing)) _processing = StartRoutine(ProcessingLoop());
}

void Conveyor::OnTick(float dt) { _timer.Tick(dt); }

engine::Routine Conveyor::ProcessingLoop() {
    for (;;) {
        // Needs room at the end, input at the start and an empty box. The last condition holds the
        // loop here after it has started the timer, until that item is dealt with.
        co_await engine::Until(
            [this] { return !_endStack->IsFull() && _startStack->Count() > 0 && !_removedItem; });

        // The oldest kind goes first, its topmost item first.
        const StackableType kind = _startStack->Data().front()->Type();
        Stackable* item = _startStack->RemoveFromStack(kind);
        // The item is on neither stack from here on; this reference is how OnTimerCompleted finds
        // it.
        _removedItem = item;

        engine::Transform& box = _transfomrateBox->transform();
        // Finishes tweens the item still has, so they do not compete with the move to the box.
        engine::Tweens::CompleteAll(item->transform());
        engine::Tweens::Move(item->transform(), box.position(), kLoadDuration);

        const float processing = ProcessingTime();
        // The last item's shake may still have a frame to go; ending it puts the box back at its
        // own size, which the next shake is measured from.
        engine::Tweens::CompleteAll(box);
        // Shares one processing value with the timer, so the shake is set to last as long as the
        // work.
        engine::Tweens::ShakeScaleBySize(box, processing, kShakeStrength, 10, 90.f, true);
        _timer.Start(processing);
    }
}

void Conveyor::OnTimerCompleted() {
    Stackable* item = _removedItem.Get();
    if (!item) return;
    if (_transformateEffect) _transformateEffect->Play();

    // Asked for before the item is destroyed, because the choice of product depends on it.
    const engine::Template<Stackable> product = _stackableTransformation->Transform(item);
    engine::Destroy(&item->object());
    // Cleared before the product check, so the loop is released even when there is no product.
    _removedItem.Reset();
    // A coffin that never held a body names no urn: it burns to nothing rather than jam the box
    // for good.
    if (!product) return;

    Stackable* copy = engine::Instantiate(product);
    // Placed at the box before joining the end stack, so the product starts out where its source
    // item went in.
    copy->transform().SetPosition(_transfomrateBox->transform().position());
    _endStack->AddToStack(copy);
    // Raised only once a product is on the end stack; an item that yields nothing raises no event.
    TransformedItem.Raise();
}
