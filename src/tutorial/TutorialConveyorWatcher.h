#pragma once
// What the tutorial's conveyor and crematorium share: three conditions completed by a conveyor's
// event source (an item in, a product out, a product taken) and the analytics names the two
// kinds send for the first and the last.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialObjectEventSource.h"
#include "tutorial/TutorialCondition.h"

class TutorialConveyorEventSource;

namespace engine {
class SceneObject;
}

class TutorialConveyorWatcher : public engine::Component,
                                public ITutorialObjectEventSource,
                                public ITutorialAnalyticsEventSource {
public:
    const TutorialConditionPtr& InCondition() const { return _inCondition; }
    const TutorialConditionPtr& OutAddedCondition() const { return _outAddedCondition; }
    const TutorialConditionPtr& OutRemovedCondition() const { return _outRemovedCondition; }

    // The station (the event source's object) and the points of its input and output; none until
    // the conveyor is known.
    engine::SceneObject* StationObject() const;
    engine::SceneObject* InPoint() const;
    engine::SceneObject* OutPoint() const;

protected:
    TutorialConveyorWatcher(std::string inEvent, std::string outRemovedEvent)
        : _inEvent(std::move(inEvent)), _outRemovedEvent(std::move(outRemovedEvent)) {}

    // Watches `source` (none: nothing); stops watching the one before.
    void Watch(TutorialConveyorEventSource* source);
    void StopWatching();

    engine::Ref<TutorialConveyorEventSource> _conveyor;

private:
    void OnIn();
    void OnOutAdded();
    void OnOutRemoved();

    engine::Ref<TutorialConveyorEventSource> _watching;
    std::string _inEvent;
    std::string _outRemovedEvent;
    TutorialConditionPtr _inCondition = MakeTutorialCondition();
    TutorialConditionPtr _outAddedCondition = MakeTutorialCondition();
    TutorialConditionPtr _outRemovedCondition = MakeTutorialCondition();
};
