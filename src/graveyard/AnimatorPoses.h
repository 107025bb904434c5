#pragma once
// Moves the graveyard's models from their animators' parameters, since the engine's clips carry no
// curves: the earth heap rising and sinking, the coffin in a grave showing, opening and going, the
// lever being pulled, the urn display lifting, a revived character climbing out.
//
// Each pose names a parameter. A trigger starts the pose each time it is set; a bool starts it when
// it turns to `_value`. The pose tweens its target's local position, scale and rotation (those it
// gives) over `_duration` seconds, divided by the animator's speed when `_bySpeed` is set - so the
// earth heap's 5-second pose at the speed GraveEarth sets lasts exactly the digging time. `_from`
// places the target first (the coffin starts below the ground each time); `_hide` switches the
// target off at the end.
//
// Bools are read once a frame by id; triggers arrive through the animator's TriggerSet. Neither
// allocates once the component is running.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class Fields;
class SceneObject;
} // namespace engine

class AnimatorPoses : public engine::Component {
public:
    struct Pose {
        std::string _parameter;
        bool _value = true;                 // bools: the value that starts the pose
        engine::Ref<engine::SceneObject> _target; // none: this object
        std::optional<glm::vec3> _from;     // local position to start from
        std::optional<glm::vec3> _localPosition;
        std::optional<glm::vec3> _localScale;
        std::optional<glm::vec3> _localEuler; // degrees
        float _duration = 0.5f;             // seconds at speed 1
        bool _bySpeed = false;
        bool _hide = false;

        int32_t id = 0;
        bool trigger = false;
        bool last = false;
        void Reflect(engine::Fields& f);
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);

private:
    void OnTriggerSet(const std::string& name);
    void Play(Pose& pose);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _target;
    std::vector<Pose> _poses;
    engine::Ref<engine::Animator> _listening;
    bool _anyBool = false;
};
