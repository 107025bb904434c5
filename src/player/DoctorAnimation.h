#pragma once
// Drives a character's animator: run speed, the carrying layer and digging. Shared by the player,
// customers and assistants, so it only talks to an Animator and a stack, never to input.
//
// The carrying layer follows the stack while enabled: the first item to *arrive* (the stack's
// Added fires when its flight ends) raises it, the stack becoming empty drops it. A character that
// is enabled with items already on its back calls UpdateHolding() to catch up.

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Stackable;
class StackPresenter;

namespace engine {
class Animator;
class Fields;
} // namespace engine

class DoctorAnimation : public engine::Component {
public:
    // Names the character animators are authored with.
    static constexpr std::string_view kSpeed = "Speed"; // float: 0 standing .. 1 full stick
    static constexpr std::string_view kIsDig = "isDig"; // bool
    static constexpr int kCarryingLayer = 1;

    void SetSpeed(float normalizedSpeed);
    // Layer weight 1 when the stack holds anything, else 0.
    void UpdateHolding();
    void Hold();
    void StopHolding();
    void StartDigging();
    void StopDigging();

    void OnWake() override { OnAwake(); }
    void OnEnable() override;
    void OnDisable() override;

    // Set-up from code (level data sets the same fields). Call before the object wakes, or
    // disable and enable it again, so the stack subscription follows.
    void Configure(StackPresenter* playerStack, engine::Animator* animator);
    engine::Animator* Animator() const;

    void Reflect(engine::Fields& f);

protected:
    // For characters that need more set-up at wake; empty here.
    virtual void OnAwake() {}

private:
    void OnStackAdded(Stackable* stackable);
    void SetHoldingWeight(float weight);

    engine::Ref<StackPresenter> _playerStack;
    engine::Ref<engine::Animator> _animator;
    // The stack we subscribed to, so a re-wired or destroyed stack is left correctly.
    engine::Ref<StackPresenter> _listening;
};
