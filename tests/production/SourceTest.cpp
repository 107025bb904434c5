// Resource sources: the chop look of a producer, and a bush that grows its own items.
#include "ProductionFixture.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "production/BushStackFill.h"
#include "production/Interactions.h"
#include "production/SingleTypeRandomStackableProvider.h"
#include "production/TimerStackableProducer.h"

using prodtest::ProductionTest;

namespace {

// Runs resource sources against simulated time: a producer zone whose giving makes a tree react,
// and a bush that refills its own stack. Both tests advance the world in steps of kFrame and look
// just before and just after a limit, so a change of duration in either direction is noticed. The
// tree test takes its provider from the helper on a separate object, while the bush carries
// provider, layout and stack on one object.
class SourceTest : public ProductionTest {
protected:
    SingleTypeRandomStackableProvider* Provider(StackableType type, const std::string& look) {
        auto* p = world.Make("Provider")->AddComponent<SingleTypeRandomStackableProvider>();
        p->Configure(type, {ItemTemplate(look)});
        return p;
    }
};

TEST_F(SourceTest, EachItemGivenChopsForHalfASecondAndPlaysTheParticles) {
    auto* provider = Provider(StackableType::Wood, "Wood");
    auto* producer = MakeZone<TimerStackableProducer>({0, 0, 0}, [&](TimerStackableProducer& z) {
        z.Configure(provider, 1);
        z.SetInteractionTime(0.1f);
    });
    engine::SceneObject* treeObject = world.Make("Tree");
    // Holding activation gives Tree its producer and effect before its object wakes.
    treeObject->HoldActivation();
    auto* animator = treeObject->AddComponent<engine::Animator>();
    auto* effect = treeObject->AddComponent<engine::ParticleEffect>();
    treeObject->AddComponent<Tree>()->Configure(producer, effect);
    treeObject->ReleaseActivation();

    Character("Player", 5, {&wood}, {0, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return animator->GetBool("isChop"); }, 1.f, prodtest::kFrame));
    EXPECT_EQ(effect->playCount(), 1);
    // The two waits add up to 0.52 s, so the flag has to drop between 0.46 s and 0.52 s after the
    // frame in which it was seen.
    Seconds(0.46f);
    EXPECT_TRUE(animator->GetBool("isChop"));
    Seconds(0.06f);
    EXPECT_FALSE(animator->GetBool("isChop"));
}

TEST_F(SourceTest, ABushGrowsOneItemPerGrowDurationOntoItsSpotsWhileItHasRoom) {
    engine::SceneObject* bush = world.Make("Bush");
    bush->transform().SetPosition({3, 0, 0});
    bush->HoldActivation();
    auto* holder = bush->AddComponent<TransformListStackHolder>();
    holder->SetAnimationDuration(0.2f);
    std::vector<engine::SceneObject*> spots;
    // With the bush at x = 3 the spots end up at world x 2, 3 and 4, all at y = 1.
    for (int i = 0; i < 3; ++i) {
        spots.push_back(world.Make("Spot", bush));
        spots.back()->transform().SetLocalPosition({static_cast<float>(i) - 1.f, 1.f, 0.f});
    }
    holder->SetPlacePoints(spots);
    auto* stack = bush->AddComponent<StackPresenter>();
    StackableTypes flowers{{StackableType::Flower}};
    stack->Configure(holder, 3, {&flowers});
    auto* provider = bush->AddComponent<SingleTypeRandomStackableProvider>();
    provider->Configure(StackableType::Flower, {ItemTemplate("Flower")});
    bush->AddComponent<BushStackFill>()->Configure(stack, provider, holder, 3.f);
    bush->ReleaseActivation();

    std::vector<glm::vec3> grownAt;
    // The position is read inside the event, so the check below proves that an item is already on
    // its spot when it joins the stack.
    stack->Storage().Added.Subscribe([&](Stackable* s) { grownAt.push_back(s->transform().position()); });
    // The times are absolute and the loop runs the difference. 2.9 and 3.1 enclose the first
    // growth, and 15 shows that a full stack of 3 gets no fourth item.
    const struct {
        float at;
        int count;
    } timeline[] = {{2.9f, 0}, {3.1f, 1}, {6.1f, 2}, {9.1f, 3}, {15.f, 3}};
    float now = 0.f;
    for (const auto& point : timeline) {
        Seconds(point.at - now);
        now = point.at;
        EXPECT_EQ(stack->Count(), point.count) << "at " << point.at << " s";
    }
    ASSERT_EQ(grownAt.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(glm::length(grownAt[i] - spots[i]->transform().position()), 0.f, 1e-4f);

    // Picking the middle one frees its spot; the next grows there 3 s after the stack had room.
    Stackable* picked = stack->Data()[1];
    // The item leaves the stack before its object is destroyed, so the stack no longer lists it.
    stack->RemoveFromStack(picked);
    engine::Destroy(&picked->object());
    // The stack was full from about 9 s to 15 s, and none of that time counts towards the next
    // item: 2.9 s after the pick there are still two.
    Seconds(2.9f);
    EXPECT_EQ(stack->Count(), 2);
    Seconds(0.2f);
    EXPECT_EQ(stack->Count(), 3);
    EXPECT_NEAR(glm::length(grownAt.back() - spots[1]->transform().position()), 0.f, 1e-4f);
}

} // namespace
