#pragma once
// Turns the on-screen joystick into the player's walk, once per frame.
//
// Moving / StoppedMoving are what tap zones and the movement tutorial ask: a release that ends a
// drag is not a tap, so during the updates of the first frame after the stick is let go
// StoppedMoving is true. LastFrameMoving is refreshed late in the frame, after every update, for
// exactly that reason.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "stacks/StackInteractableZones.h"

class PlayerMovement;

namespace engine {
class Fields;
class OnScreenJoystick;
} // namespace engine

class JoystickInput : public engine::Component, public IJoystickTapSource {
public:
    // Raised on every frame the stick is moved, after the player was moved.
    engine::Event<> Moved;

    // The stick's direction is not zero (a squared length below 1e-10 counts as zero, so float
    // noise from a centred pad never walks the player).
    bool Moving() const;
    bool StoppedMoving() const override { return !Moving() && _lastFrameMoving; }
    bool LastFrameMoving() const { return _lastFrameMoving; }

    // What tap zones ask: a tap is a release on a frame when the stick neither moves nor has
    // just been let go.
    bool IsMoving() const override { return Moving(); }
    bool PointerReleasedThisFrame() const override;

    engine::OnScreenJoystick* Joystick() const;
    PlayerMovement* Movement() const;

    // The joystick tracks one finger only: a second thumb must not steer or tap.
    void OnWake() override;
    void OnTick(float dt) override;
    void OnLateTick(float dt) override;
    // Switching input off stands the player still at once.
    void OnDisable() override;

    // Set-up from code (level data sets the same fields).
    void Configure(PlayerMovement* movement, engine::OnScreenJoystick* joystick);

    void Reflect(engine::Fields& f);

private:
    engine::Ref<PlayerMovement> _movement;
    engine::Ref<engine::OnScreenJoystick> _joystick;
    bool _lastFrameMoving = false;
};
