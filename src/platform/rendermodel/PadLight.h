#pragma once
// Lights a pad up while the player stands on it, so the player sees which station he is working:
// every renderer on this object and below it (the pad's floor, its rim, its arrow or coin) is tinted
// toward `_litColor` and made more opaque, and while lit it breathes gently. It lets go as smoothly
// when he steps off.
//
// The pad's footprint is this object's unit square in x-z: a pad's floor is a unit box scaled to
// the pad's size, so the footprint is the floor itself, turned and grown with it, and no collider or
// game rule is involved - the look follows the player, not the station's state. The player is the
// scene object named `_target` ("Player"), looked up once at start.
//
// A steady frame only reads two poses; colours are written only while the light changes.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class MeshRenderer;

class PadLight : public Component {
public:
    // 0 unlit .. 1 fully lit (before the breathing).
    float glow() const { return _glow; }
    bool lit() const { return _inside; }

    void OnStart() override;
    void OnTick(float dt) override;

    template <class F> void Reflect(F& f) {
        f("_target", _target);
        f("_litColor", _litColor);
        f("_fadeTime", _fadeTime);
    }

private:
    void Apply(float amount);

    std::string _target = "Player";
    // White: against the pale pads it stands out by lightness, which every kind of colour vision
    // sees (scripts/check_palette.py).
    glm::vec4 _litColor{1.f, 1.f, 1.f, 1.f};
    float _fadeTime = 0.15f; // seconds from unlit to lit
    Ref<SceneObject> _player;
    std::vector<Ref<MeshRenderer>> _renderers;
    std::vector<glm::vec4> _baseColors;
    float _glow = 0.f;
    float _time = 0.f;
    float _applied = 0.f;
    bool _inside = false;
};

} // namespace engine
