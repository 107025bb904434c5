#pragma once
// The steering stick: one 2D direction (x right, y forward, length at most 1) from whichever device
// the player is using, and what the renderer needs to draw the touch stick.
//
// Sources, read every frame right after Input's snapshot (so the direction is settled before any
// component ticks):
//  - a drag of the pointer that begins anywhere not over an interface element. The stick floats:
//    its base appears where the drag began and stays there; the knob follows the finger up to
//    `_radius`. Within `_deadZone` of the base the stick is not moved; beyond it the direction is
//    the offset divided by the radius, clamped to length 1, so a small drag walks slowly.
//  - W A S D and the arrow keys; opposite keys cancel, diagonals are normalised to length 1.
//  - the gamepad's left stick (Input applies its dead zone).
// When several are active the strongest wins for that frame, so a resting pad cannot mask the
// keyboard and a light touch of the pad cannot mask a full drag.
//
// Hidden (Hide(), or the component disabled): no direction from any source and nothing drawn; a
// drag in progress is dropped and a new one needs a new press.
//
// Pixels are screen pixels (see Input). Level data may tune radius and dead zone per screen.

#include <vector>

#include <glm/glm.hpp>

#include "platform/base/WorldList.h"
#include "platform/scene/Component.h"

namespace engine {

class Fields;
class Input;

class OnScreenJoystick : public Component {
public:
    enum class Source : uint8_t { None, Pointer, Keys, Gamepad };

    // Zero when not moved.
    glm::vec2 Direction() const { return _direction; }
    bool IsMoved() const { return _source != Source::None; }
    Source ActiveSource() const { return _source; }

    void Show() { _shown = true; }
    void Hide();
    bool IsShown() const { return _shown; }

    // --- For the renderer (screen pixels). ---
    // Drawn only while shown and dragged.
    bool Visible() const { return _shown && _dragging && isActiveAndEnabled(); }
    glm::vec2 BasePosition() const { return _base; }
    glm::vec2 KnobPosition() const { return _knob; }
    float Radius() const { return _radius; }

    // Pixels, > 0.
    void SetRadius(float pixels);
    float DeadZone() const { return _deadZone; }
    // Pixels, >= 0 and below the radius.
    void SetDeadZone(float pixels);

    void OnEnable() override;
    void OnDisable() override;

    void Reflect(Fields& f);

    // Called by Input at the start of every frame, for every enabled joystick of the current world.
    static void UpdateAll(const Input& input);
    // The current world's enabled joysticks on active objects, in the order they were enabled (the
    // renderer's list).
    static const std::vector<OnScreenJoystick*>& Enabled() { return WorldList<OnScreenJoystick>::Current(); }

private:
    void Update(const Input& input);
    void Clear();
    glm::vec2 PointerDirection(const Input& input);

    WorldList<OnScreenJoystick>::Entry _enabled;

    float _radius = 100.f;
    float _deadZone = 10.f;
    bool _shown = true;

    bool _dragging = false;
    glm::vec2 _base{0.f};
    glm::vec2 _knob{0.f};
    glm::vec2 _direction{0.f};
    Source _source = Source::None;
};

} // namespace engine
