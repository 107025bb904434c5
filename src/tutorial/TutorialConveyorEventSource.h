#pragma once
// On a conveyor: tells the tutorial when an item lands on its input, when a product lands on its
// output and when one is taken from there. Listens while enabled.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Stackable;
class StackPresenter;

namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class TutorialConveyorEventSource : public engine::Component {
public:
    engine::Event<> InStartStackAdded;
    engine::Event<> InEndStackAdded;
    engine::Event<> FromEndStackRemoved;

    // Where the arrows point: the input's and the output's zone.
    engine::SceneObject* StartPoint() const { return _startPoint.Get(); }
    engine::SceneObject* EndPoint() const { return _endPoint.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnStartAdded(Stackable*) { InStartStackAdded.Raise(); }
    void OnEndAdded(Stackable*) { InEndStackAdded.Raise(); }
    void OnEndRemoved(Stackable*) { FromEndStackRemoved.Raise(); }
    void Listen(bool on);

    engine::Ref<engine::SceneObject> _startPoint;
    engine::Ref<engine::SceneObject> _endPoint;
    engine::Ref<StackPresenter> _startStack;
    engine::Ref<StackPresenter> _endStack;
};
