#pragma once
// The underline of a menu's tabs: every frame it eases horizontally toward the centre of the tab
// it sits under, covering clamp(_duration x frame time, 0, 1) of the remaining distance (a sixth
// per frame at rate 10 and 60 frames a second), so it slides fast and settles gently.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
namespace ui {
class Rect;
}
} // namespace engine

class TabFocus : public engine::Component {
public:
    void OnWake() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);

private:
    float _duration = 10.f; // easing rate, per second
    engine::Ref<engine::ui::Rect> _rectTransform;
    glm::vec2 _targetPosition{0.f};
};
