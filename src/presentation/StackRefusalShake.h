#pragma once
// Shakes a stack's pile side to side when a station turns the stack down (StackPresenter::Refused):
// the player sees at once that the workshop is full or does not take what he carries. One shake per
// refusal, and a refusal while a shake still runs is absorbed by it, so shakes never pile up into a
// drift or a longer rattle.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

class StackPresenter;
namespace engine {
class Fields;
}

class StackRefusalShake : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    // `pile`: the object shaken (the stack view's container), shaken in its local position.
    void Configure(StackPresenter* stack, engine::SceneObject* pile);

    int ShakeCount() const { return _shakes; }
    bool IsShaking() const { return _shake.IsActive(); }

private:
    void OnRefused();
    void Listen(bool on);

    engine::Ref<StackPresenter> _stack;
    engine::Ref<engine::SceneObject> _pile;
    float _duration = 0.35f;
    float _strength = 0.12f; // world units, sideways
    engine::TweenHandle _shake;
    int _shakes = 0;
    bool _listening = false;
};
