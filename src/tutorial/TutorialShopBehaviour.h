#pragma once
// The first game's tutorial, in the shop: serve the first customer (wood from the producer, into
// the conveyor, the coffin to the customer at the desk), then see the second customer buried and
// the first one's coffin cremated. Ten parts, each run to its end before the next:
//
//  1 delay 1; show the customer; wait until the first customer has had its desk for 1 s
//  2 point at the producer; show it; delay 2; back to the player; wait for the first item taken
//  3 pop the conveyor (pointing at its input); wait for an item in; pointer off; wait for a product
//  4 point at its output; show the conveyor; delay OpenDuration; back; wait for the product taken
//  5 point at the first customer; wait until it has its goods; pointer off; show the second
//    customer; delay 2; back
//  6 wait until the second has its goods; show it; delay 5; show the grave; point at it; delay 2;
//    back; wait for the grave buried; pointer off; wait for every grave buried; delay 3
//  7 show the first customer; point at it; delay 3; back; wait for an item taken from it
//  8 point at the crematorium's input; wait for an item in; pointer off; wait for an urn; point at
//    the output; wait for the urn taken
//  9 pointer off
// 10 "tutorial_complete"
//
// A camera step other than "ShowPlayer" keeps the controls from the player until the next
// "ShowPlayer". Steps whose condition came true earlier pass at once. The script starts only once
// the first customer exists (Initialize).

#include <functional>
#include <memory>
#include <vector>

#include "tutorial/ITutorialObjectEventSource.h"
#include "tutorial/TutorialBehaviour.h"

class TutorialConveyor;
class TutorialCrematorium;
class TutorialCustomer;
class TutorialGrave;
class TutorialItemProducer;

class TutorialShopBehaviour : public TutorialBehaviour, public ITutorialAnalyticsEventSource {
public:
    void Initialize(std::function<void()> onInitialized) override;
    void Reflect(engine::Fields& f);

    // The script's ten parts, built (the first time) by CreateTutorialSequenceSteps; none before.
    const SequenceSteps* Script() const { return _script; }

protected:
    std::unique_ptr<ITutorialStep> GetTutorialSequanceSteps() override;
    std::vector<ITutorialObjectEventSource*> GetTutorialObjectEventSources() override;

private:
    using Steps = SequenceSteps::Steps;
    // Pointer at the point, delay, pop the object, delay.
    std::unique_ptr<ITutorialStep> CreateOpenObjectSequanceSteps(engine::SceneObject* object, engine::SceneObject* point);
    std::unique_ptr<ITutorialStep> Pointer(engine::SceneObject* target);
    std::unique_ptr<ITutorialStep> Show(const char* trigger);
    std::unique_ptr<ITutorialStep> Delay(float seconds);
    std::unique_ptr<ITutorialStep> Wait(std::shared_ptr<const ITutorialStepCondition> condition);
    std::unique_ptr<ITutorialStep> Part(Steps steps);

    engine::Ref<TutorialCustomer> _customer;
    engine::Ref<TutorialItemProducer> _itemProducer;
    engine::Ref<TutorialConveyor> _conveyor;
    engine::Ref<TutorialCrematorium> _crematorium;
    engine::Ref<TutorialGrave> _grave;
    const SequenceSteps* _script = nullptr;
};
