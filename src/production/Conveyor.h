#pragma once
// A workshop: characters drop items onto its input stack, it takes them one at a time into its
// box, and after the processing time (2.5 s divided by the speed rate) puts the product onto its
// output stack. What an input becomes is the transformation's business.
//
// One item at a time is in the box, and the output's free room is checked before an item enters,
// so the product always fits: a full output stops the conveyor after the current product, and the
// next item goes in on the first frame after a character takes one out.
//
// The processing loop runs from the first start for the conveyor's whole life; disabling the
// component only stops it from finishing products (their timer completions are ignored) until it is
// enabled again. Deactivating the object ends every routine, so the loop is started again when the
// object comes back; it only ever waits at its first step, so nothing is lost by that.

#include "core/IModificationListener.h"
#include "core/LockedGameObject.h"
#include "core/Timer.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "stacks/StackableType.h"

class StackableTransformation;
class StackPresenter;
class Stackable;
class TimerView;
namespace engine {
class Fields;
class ParticleEffect;
class Transform;
} // namespace engine

class Conveyor : public LockedGameObject, public Kestrum::Model::IModificationListener<float> {
public:
    static constexpr float kProcessingTime = 2.5f; // seconds at speed rate 1
    static constexpr float kLoadDuration = 1.f;    // the item's flight into the box, whatever the rate
    // The box's scale shake while it works, in percent of the box's own size on each axis.
    static constexpr float kShakeStrength = 20.f;

    // After each product was put onto the output stack.
    engine::Event<> TransformedItem;

    bool FullInput() const;
    int32_t EndCount() const;
    // Items waiting on the input, not yet in the box.
    int32_t StartCount() const;
    StackableType ProducibleType() const;
    StackableType ResourceType() const { return _resourceType; }
    // Where assistants stand to take the output and to place input; nullptr when the data has none.
    engine::Transform* TakePoint() const;
    engine::Transform* PlacePoint() const;
    bool CanAddToStack(StackableType type) const;

    // The item in the box, if any.
    Stackable* RemovedItem() const { return _removedItem.Get(); }
    const Kestrum::Model::ITimer& Timer() const { return _timer; }

    void OnModificationUpdate(float value) override { _speedRate = value; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);

    struct Parts {
        StackableTransformation* transformation = nullptr;
        StackableType resourceType = StackableType::Wood;
        StackPresenter* startStack = nullptr;
        StackPresenter* endStack = nullptr;
        engine::SceneObject* box = nullptr;
        engine::ParticleEffect* effect = nullptr;
        TimerView* timerView = nullptr;
    };
    // Set-up from code (level data sets the same fields).
    void Configure(const Parts& parts);

private:
    float ProcessingTime() const { return kProcessingTime / _speedRate; }
    engine::Routine ProcessingLoop();
    void OnTimerCompleted();

    engine::Ref<StackableTransformation> _stackableTransformation;
    StackableType _resourceType = StackableType::Wood;
    engine::Ref<StackPresenter> _startStack;
    engine::Ref<StackPresenter> _endStack;
    engine::Ref<engine::SceneObject> _transfomrateBox; // spelled as the level data has it
    engine::Ref<engine::ParticleEffect> _transformateEffect;
    engine::Ref<TimerView> _timerView;
    engine::Ref<engine::SceneObject> _takePoint;
    engine::Ref<engine::SceneObject> _placePoint;
    Kestrum::Model::Timer _timer;
    engine::Ref<Stackable> _removedItem;
    float _speedRate = 1.f;

    engine::RoutineHandle _processing;
    bool _listening = false;
};
