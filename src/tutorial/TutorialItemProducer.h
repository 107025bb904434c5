#pragma once
// The tutorial's first producer: its condition completes once the player has taken an item from it
// ("player_took_wood", sent on every item given while enabled).

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialObjectEventSource.h"
#include "tutorial/TutorialCondition.h"

class Stackable;
class TimerStackableProducer;

namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class TutorialItemProducer : public engine::Component,
                             public ITutorialObjectEventSource,
                             public ITutorialAnalyticsEventSource {
public:
    static constexpr const char* kCameraTrigger = "ShowItemProducer";

    void Enable() override;
    void Disable() override;

    const TutorialConditionPtr& GaveCondition() const { return _gaveCondition; }
    engine::SceneObject* Point() const { return _point.Get(); }

    void Reflect(engine::Fields& f);

private:
    void OnItemGave(Stackable* item);

    engine::Ref<TimerStackableProducer> _itemProducer;
    engine::Ref<engine::SceneObject> _point;
    engine::Ref<TimerStackableProducer> _listening;
    TutorialConditionPtr _gaveCondition = MakeTutorialCondition();
};
