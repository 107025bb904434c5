/*
 * Reduces a pointer drag, the keyboard and a gamepad stick to one steering direction per frame.
 * UpdateAll visits the joysticks that OnEnable put in the world's list, and Update rebuilds the
 * direction from scratch, keeping only the drag's state between frames.
 */
#include "platform/input/OnScreenJoystick.h"

#include <algorithm>

#include "platform/data/Fields.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace engine {

void OnScreenJoystick::Hide() {
    // Clearing here makes Direction() read zero at once, without waiting for the next Update.
    _shown = false;
    Clear();
}

void OnScreenJoystick::Clear() {
    _dragging = false;
    _direction = glm::vec2(0.f);
    _source = Source::None;
}

// The floor of 1 keeps the divisions by the radius defined. Shrinking the radius from 100 to 10
// also pulls a dead zone of 10 down to 5.
void OnScreenJoystick::SetRadius(float pixels) {
    _radius = std::max(pixels, 1.f);
    _deadZone = std::min(_deadZone, _radius * 0.5f);
}

void OnScreenJoystick::SetDeadZone(float pixels) { _deadZone = std::clamp(pixels, 0.f, _radius * 0.5f); }

void OnScreenJoystick::OnEnable() { _enabled.Join(scene().context(), this); }

void OnScreenJoystick::OnDisable() {
    _enabled.Leave();
    Clear();
}

void OnScreenJoystick::Reflect(Fields& f) {
    f("_radius", _radius);
    f("_deadZone", _deadZone);
    // Data cannot break the invariants the setters keep.
    SetRadius(_radius);
    // Comes after the radius because the clamp depends on it; a loaded dead zone of -3 becomes 0.
    SetDeadZone(_deadZone);
}

void OnScreenJoystick::UpdateAll(const Input& input) {
    for (OnScreenJoystick* j : WorldList<OnScreenJoystick>::Current()) j->Update(input);
}

glm::vec2 OnScreenJoystick::PointerDirection(const Input& input) {
    if (input.PointerPressedThisFrame()) {
        // A press on a button belongs to the button for the whole drag.
        _dragging = !input.PointerPressOverInterface();
        _base = input.PointerPressPosition();
    }
    // Tested after the press, so a press already released by this snapshot starts no drag.
    if (!input.PointerHeld()) _dragging = false;
    if (!_dragging) return glm::vec2(0.f);

    const glm::vec2 offset = input.PointerPosition() - _base;
    const float length = glm::length(offset);
    _knob = length > _radius ? _base + offset * (_radius / length) : _base + offset;
    if (length < _deadZone || length == 0.f) return glm::vec2(0.f);
    // With radius 100, a 50 pixel offset gives length 0.5 and a 300 pixel one gives 1.
    return length > _radius ? offset / length : offset / _radius;
}

void OnScreenJoystick::Update(const Input& input) {
    if (!_shown) {
        Clear();
        return;
    }
    struct Candidate {
        glm::vec2 direction;
        Source source;
    };
    const auto held = [&](Key a, Key b) { return input.KeyHeld(a) || input.KeyHeld(b); };
    glm::vec2 keys(static_cast<float>(held(Key::D, Key::Right)) - static_cast<float>(held(Key::A, Key::Left)),
                   static_cast<float>(held(Key::W, Key::Up)) - static_cast<float>(held(Key::S, Key::Down)));
    // Normalising a zero vector would give NaN, so idle or cancelling keys skip it.
    if (keys != glm::vec2(0.f)) keys = glm::normalize(keys);

    const Candidate candidates[] = {
        {PointerDirection(input), Source::Pointer},
        {keys, Source::Keys},
        {input.GamepadLeftStick(), Source::Gamepad},
    };
    _direction = glm::vec2(0.f);
    _source = Source::None;
    float best = 0.f;
    for (const Candidate& c : candidates) {
        // Squared lengths rank the same as lengths: a half drag scores 0.25 and loses to a key's
        // 1.
        const float m = glm::dot(c.direction, c.direction);
        if (m > best) { // strictly: on a tie the earlier source keeps it
            best = m;
            _direction = c.direction;
            _source = c.source;
        }
    }
}

} // namespace engine
