#pragma once
// The customers' walk: their body bobs and leans forward with the animator's "Speed" float (which
// the AI character sets every frame), and settles back when they stand. A look only; it moves the
// body model's local pose and nothing else.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class Fields;
} // namespace engine

class CustomerWalkAnimation : public engine::Component {
public:
    void OnWake() override;
    void OnLateTick(float dt) override;
    void Reflect(engine::Fields& f);

protected:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _body;
    float _bobHeight = 0.08f; // units at full speed
    float _stepsPerSecond = 2.2f; // at full speed
    float _leanDegrees = 8.f;     // forward, at full speed

private:
    float _phase = 0.f;
    glm::vec3 _rest{0.f};
};
