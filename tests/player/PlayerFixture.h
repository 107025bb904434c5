#pragma once
// A player as the level builds it, made in code: body, movement, animation, a model child, the
// joystick and the input switch beside it.

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/TestWorld.h"
#include "player/DoctorAnimation.h"
#include "player/InputSwither.h"
#include "player/JoystickInput.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerMovement.h"

struct PlayerFixture {
    static constexpr float kSpeed = 4.f;
    static constexpr float kRadius = 100.f;

    explicit PlayerFixture(engine::testing::TestWorld& w) : world(w), input(engine::Input::Install(w)) {
        player = world.Make("Player");
        model = world.Make("Model", player);
        body = player->AddComponent<engine::RigidBody>();
        body->SetUseGravity(false);
        body->SetFreezeRotation(true, true, true);
        collider = player->AddComponent<engine::BoxCollider>();
        animator = player->AddComponent<engine::Animator>();
        animation = player->AddComponent<DoctorAnimation>();
        animation->Configure(nullptr, animator);
        movement = player->AddComponent<PlayerMovement>();
        movement->Configure(animation, model, kSpeed);
        interaction = player->AddComponent<PlayerInteraction>();
        interaction->Configure(collider, body);

        engine::SceneObject* ui = world.Make("Joystick");
        stick = ui->AddComponent<engine::OnScreenJoystick>();
        stick->SetRadius(kRadius);
        stick->SetDeadZone(10.f);
        joystickInput = ui->AddComponent<JoystickInput>();
        joystickInput->Configure(movement, stick);
        swither = ui->AddComponent<InputSwither>();
        swither->Configure(joystickInput, nullptr, interaction);
    }

    // Window pixels: a smaller row is further up the screen, which walks forward (+z).
    void PressAt(glm::vec2 window) { input.FeedPointerDown(window); }
    void DragTo(glm::vec2 window) { input.FeedPointerMove(window); }
    void Release(glm::vec2 window) { input.FeedPointerUp(window); }
    // A held drag of `pixels` straight up, one frame to press and one to move.
    void HoldUp(float pixels) {
        PressAt({640, 400});
        world.Step();
        DragTo({640, 400 - pixels});
        world.Step();
    }

    engine::testing::TestWorld& world;
    engine::Input& input;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* model = nullptr;
    engine::RigidBody* body = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::Animator* animator = nullptr;
    DoctorAnimation* animation = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerInteraction* interaction = nullptr;
    engine::OnScreenJoystick* stick = nullptr;
    JoystickInput* joystickInput = nullptr;
    InputSwither* swither = nullptr;
};
