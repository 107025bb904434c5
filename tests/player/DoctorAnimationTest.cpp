// The character animator following the stack on its back, and digging.
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenManager.h"
#include "player/DoctorAnimation.h"
#include "stacks/RowStackHolders.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

using engine::testing::TestWorld;

namespace {

// Checks that the animator's carrying layer follows what is on the character's back. The fixture
// builds a stack, an animator and the animation that links them, and the tests then add or remove
// wood and read the layer's weight. Items fly to the stack, so arrivals need frames to pass, while
// removals and parameter writes show at once.
class Carrying : public ::testing::Test {
protected:
    void SetUp() override {
        world.Own(std::make_unique<engine::TweenManager>());
        engine::SceneObject* character = world.Make("Character");
        character->SetActive(false); // wire everything before it wakes, as the loader does
        auto* view = world.Make("Stack", character)->AddComponent<HorizontalStackHolder>();
        stack = character->AddComponent<StackPresenter>();
        stack->Configure(view, 5, {&wood});
        animator = character->AddComponent<engine::Animator>();
        animation = character->AddComponent<DoctorAnimation>();
        animation->Configure(stack, animator);
        character->SetActive(true);
    }
    Stackable* NewWood() { return world.Make("Wood")->AddComponent<Wood>(); }
    // In these tests the weight is either 0, nothing carried, or 1, at least one item arrived.
    float CarryingWeight() const { return animator->GetLayerWeight(DoctorAnimation::kCarryingLayer); }

    TestWorld world;
    StackableTypes wood{{StackableType::Wood}};
    StackPresenter* stack = nullptr;
    engine::Animator* animator = nullptr;
    DoctorAnimation* animation = nullptr;
};

TEST_F(Carrying, TheLayerRisesWhenTheFirstItemArrivesAndDropsWhenTheStackEmpties) {
    Stackable* first = NewWood();
    stack->AddToStack(first);
    EXPECT_EQ(CarryingWeight(), 0.f); // accepted, still flying
    // Runs frames until the item lands, giving up after two seconds so a missed arrival fails the
    // test instead of hanging it.
    ASSERT_TRUE(world.RunUntil([&] { return CarryingWeight() == 1.f; }, 2.f));

    Stackable* second = NewWood();
    stack->AddToStack(second);
    world.RunFor(1.f);
    // Taking the first item while the second remains shows that the layer depends on the stack
    // being empty, not on which item raised it.
    stack->RemoveFromStack(first);
    EXPECT_EQ(CarryingWeight(), 1.f); // one still on the back
    stack->RemoveFromStack(second);
    EXPECT_EQ(CarryingWeight(), 0.f);
}

TEST_F(Carrying, ADisabledAnimationIgnoresTheStackUntilItCatchesUp) {
    animation->SetEnabled(false);
    stack->AddToStack(NewWood());
    world.RunFor(1.f);
    EXPECT_EQ(CarryingWeight(), 0.f);

    animation->SetEnabled(true);
    // The arrival was missed while disabled and no new one is coming, so UpdateHolding has to set
    // the weight from what the stack holds now.
    animation->UpdateHolding();
    EXPECT_EQ(CarryingWeight(), 1.f);
}

TEST_F(Carrying, DiggingAndSpeedWriteTheAnimatorsParameters) {
    // No frame is stepped here: each call must write its parameter straight to the animator.
    animation->StartDigging();
    EXPECT_TRUE(animator->GetBool("isDig"));
    animation->StopDigging();
    EXPECT_FALSE(animator->GetBool("isDig"));
    animation->SetSpeed(0.25f);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.25f);
}

} // namespace
