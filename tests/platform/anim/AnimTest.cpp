// Animator parameters, clip players, particle effects and scrolling materials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/base/Errors.h"
#include "platform/testing/TestWorld.h"

using engine::AnimationPlayer;
using engine::Animator;
using engine::ParticleEffect;
using engine::testing::TestWorld;

namespace {

// Exercises animation-side components one at a time in a small test world. Animator and material
// checks read state back straight after the calls, while clip and particle checks let the world
// run and look just before and just after a boundary, so they don't hang on the exact step. The
// clip tests share a fixture holding one player, its three clips and a log of the names that
// ended. Run times within a test add up, so moving one run shifts the checks after it.
TEST(Animator, ParametersAreCreatedOnFirstSetAndReadBackByNameOrId) {
    TestWorld world;
    auto* a = world.Make()->AddComponent<Animator>();

    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.f);
    EXPECT_FALSE(a->GetBool("isDig"));
    EXPECT_FALSE(a->HasParameter("Speed")); // reading does not create

    a->SetFloat("Speed", 0.75f);
    a->SetBool("isDig", true);
    a->SetInteger("Level", 3);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.75f);
    EXPECT_TRUE(a->GetBool("isDig"));
    EXPECT_EQ(a->GetInteger("Level"), 3);

    // An id from StringToHash and the name reach the same parameter, whichever came first.
    static const int32_t open = Animator::StringToHash("Open");
    a->SetTrigger(open);
    EXPECT_TRUE(a->IsTriggerSet("Open"));
    a->SetBool(Animator::StringToHash("isDig"), false);
    EXPECT_FALSE(a->GetBool("isDig"));
    // Speed, isDig, Level and Open make four; setting isDig through its id must not add a fifth.
    EXPECT_EQ(a->parameters().size(), 4u);
    // The parameter was created from an id alone, yet it has to carry the name that id was hashed
    // from.
    EXPECT_EQ(a->parameters().back().name, "Open");

    // A parameter keeps its type and converts what it is given.
    a->SetFloat("isDig", 2.f);
    EXPECT_TRUE(a->GetBool("isDig"));
    // Index 1 relies on parameters staying in creation order, with Speed at 0 and isDig next.
    EXPECT_EQ(a->parameters()[1].type, engine::AnimatorParameterType::Bool);
}

TEST(Animator, TriggersStaySetUntilResetAndAnnounceEverySet) {
    TestWorld world;
    auto* a = world.Make()->AddComponent<Animator>();
    std::vector<std::string> heard;
    // The handler adds a parameter in the middle of the raise, which can move the stored names in
    // memory. The first Show adds a parameter, the second only sets it again, and Hide adds
    // another.
    a->TriggerSet.Subscribe([&](const std::string& name) {
        heard.push_back(name);
        a->SetFloat("AddedWhileRaising" + name, 1.f); // the name handed out must survive this
    });

    a->SetTrigger("Show");
    // Setting a trigger that is already set changes no state but must still be announced, hence
    // two Shows in the log.
    a->SetTrigger("Show");
    a->SetTrigger("Hide");
    EXPECT_EQ(heard, (std::vector<std::string>{"Show", "Show", "Hide"}));
    EXPECT_TRUE(a->IsTriggerSet("Show"));

    a->ResetTrigger("Show");
    a->ResetTrigger("NeverSet");
    EXPECT_FALSE(a->IsTriggerSet("Show"));
    EXPECT_TRUE(a->IsTriggerSet("Hide"));
}

TEST(Animator, LayerWeightsByIndexAndName) {
    TestWorld world;
    auto* a = world.Make()->AddComponent<Animator>();
    EXPECT_EQ(a->layerCount(), 1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.f);
    EXPECT_EQ(a->GetLayerIndex("Carry"), -1);
    // Reading a missing layer gives 0 and creates nothing; otherwise Carry would not get index 1
    // below.
    EXPECT_FLOAT_EQ(a->GetLayerWeight(5), 0.f);

    const int carry = a->AddLayer("Carry");
    a->SetLayerWeight(carry, 1.f);
    EXPECT_EQ(a->GetLayerIndex("Carry"), 1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight("Carry"), 1.f);

    // Data that lacks a layer the code drives gets one rather than an error; weights stay in [0, 1].
    a->SetLayerWeight(3, 2.f);
    // Layers 0 and 1 existed, so writing to 3 must also fill in 2, which makes four.
    EXPECT_EQ(a->layerCount(), 4);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(3), 1.f);
    a->SetLayerWeight("Wave", -1.f);
    // An unknown name is appended after layers 0 to 3, and its weight of -1 is clamped to 0.
    EXPECT_EQ(a->GetLayerIndex("Wave"), 4);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(4), 0.f);

    // Only indices past the end can be filled in; a negative one has no layer to become, so it
    // throws.
    EXPECT_THROW(a->SetLayerWeight(-1, 1.f), engine::ArgumentOutOfRangeException);
}

// Lengths are chosen so that Open followed by Close ends at 0.5 s and 0.75 s, and Idle is the only
// loop.
class Clips : public ::testing::Test {
protected:
    void SetUp() override {
        player = world.Make()->AddComponent<AnimationPlayer>();
        player->AddClip("Open", 0.5f);
        player->AddClip("Idle", 1.f, true);
        player->AddClip("Close", 0.25f);
        player->ClipEnded.Subscribe([this](const std::string& name) { ended.push_back(name); });
    }

    TestWorld world;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> ended;
};

TEST_F(Clips, ClipEndsOnceThenTheQueuedClipFollows) {
    ASSERT_TRUE(player->Play("Open"));
    ASSERT_TRUE(player->PlayQueued("Close"));
    world.RunFor(0.45f);
    EXPECT_TRUE(player->IsPlaying("Open"));
    EXPECT_TRUE(ended.empty());

    // 0.55 s in total: Open ended at 0.5 s and Close has about 0.05 s behind it.
    world.RunFor(0.1f);
    EXPECT_EQ(ended, std::vector<std::string>{"Open"});
    EXPECT_TRUE(player->IsPlaying("Close"));

    world.RunFor(0.3f);
    EXPECT_EQ(ended, (std::vector<std::string>{"Open", "Close"}));
    EXPECT_FALSE(player->isPlaying());
    // A spare second of idling would expose an end that is raised twice.
    world.RunFor(1.f);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(Clips, LoopsWrapWithoutEndingAndStopRaisesNothing) {
    player->Play("Idle");
    world.RunFor(2.5f);
    EXPECT_TRUE(player->IsPlaying("Idle"));
    // 2.5 s of a 1 s loop leaves the position at 0.5 s; the tolerance absorbs the step size.
    EXPECT_NEAR(player->time(), 0.5f, 0.02f);
    player->PlayQueued("Close"); // waits behind a loop for good
    // Stop must drop the queue as well, or Close would start now that the loop no longer blocks
    // it.
    player->Stop();
    world.RunFor(1.f);
    EXPECT_TRUE(ended.empty());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->Play("Missing"));
}

TEST_F(Clips, AHandlersQueuedClipWaitsForTheOnesQueuedBefore) {
    player->ClipEnded.Subscribe([this](const std::string& name) {
        if (name == "Open") player->PlayQueued("Idle");
    });
    player->Play("Open");
    player->PlayQueued("Close");
    world.RunFor(0.6f);
    EXPECT_TRUE(player->IsPlaying("Close"));
    // At 0.6 s Close has left the queue and only Idle, added by the handler when Open ended, still
    // waits.
    EXPECT_EQ(player->queuedCount(), 1);
    world.RunFor(0.3f);
    EXPECT_TRUE(player->IsPlaying("Idle"));
}

TEST(ParticleEffect, PlaysForItsDurationUnlessLoopingAndShowsItsLastParticles) {
    // The sample times straddle the two possible ends: the 1 s duration, and 1.5 s when particles
    // live another 0.5 s.
    struct Case {
        const char* what;
        bool looping;
        float lifetime;
        bool stopEmitting; // call Stop(StopEmitting) at 0.5 s
        bool playingAt0_9, playingAt1_1, playingAt1_6;
    };
    // An effect counts as playing until its last particle dies. In the last case emission stops at
    // 0.5 s and the particles last 0.5 s more, so it ends near 1.0 s, even though it loops.
    const Case cases[] = {
        {"one-shot", false, 0.f, false, true, false, false},
        {"one-shot with lingering particles", false, 0.5f, false, true, true, false},
        {"looping", true, 0.f, false, true, true, true},
        {"stopped emitting, lingering", true, 0.5f, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        auto* fx = world.Make()->AddComponent<ParticleEffect>();
        fx->SetDuration(1.f);
        fx->SetLooping(c.looping);
        fx->SetStartLifetime(c.lifetime);
        // A step without Play shows that the effect does not start by itself.
        world.Step();
        EXPECT_FALSE(fx->isPlaying());
        fx->Play();
        world.RunFor(0.5f);
        if (c.stopEmitting) fx->Stop(true, ParticleEffect::StopBehavior::StopEmitting);
        world.RunFor(0.4f);
        EXPECT_EQ(fx->isPlaying(), c.playingAt0_9);
        world.RunFor(0.2f);
        EXPECT_EQ(fx->isPlaying(), c.playingAt1_1);
        world.RunFor(0.5f);
        EXPECT_EQ(fx->isPlaying(), c.playingAt1_6);
    }
}

TEST(ParticleEffect, PlayAndStopReachChildEffectsAndDeactivationClears) {
    TestWorld world;
    auto* root = world.Make("Smoke");
    auto* parent = root->AddComponent<ParticleEffect>();
    auto* child = world.Make("Sparks", root)->AddComponent<ParticleEffect>();
    child->SetLooping(true);

    parent->Play();
    parent->Play(); // already emitting: carries on
    EXPECT_TRUE(child->isPlaying());
    // The count rises for a Play passed down from the parent, even when the child is already
    // playing.
    EXPECT_EQ(child->playCount(), 2);
    parent->Stop();
    // The child loops and no time has passed, so only the parent's Stop can have ended it.
    EXPECT_FALSE(child->isPlaying());

    parent->Play();
    root->SetActive(false);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());

    parent->SetPlayOnAwake(true);
    root->SetActive(true);
    EXPECT_TRUE(parent->isPlaying());
    // Starting on activation concerns only the effect that asks for it; unlike a call to Play, it
    // is not passed down to children.
    EXPECT_FALSE(child->isPlaying());
}

TEST(Material, MainTextureOffsetIsTheMainTexSlot) {
    TestWorld world;
    auto* m = world.Make("Belt")->AddComponent<engine::Material>();
    m->SetTextureOffset("_MainTex", {0.25f, 0.f});
    m->SetTextureOffset("_Detail", {0.f, 1.f});
    EXPECT_EQ(m->mainTextureOffset(), glm::vec2(0.25f, 0.f));
    EXPECT_EQ(m->GetTextureOffset("_Detail"), glm::vec2(0.f, 1.f));
    // A slot that was never written reads as zero rather than failing.
    EXPECT_EQ(m->GetTextureOffset("_Unknown"), glm::vec2(0.f));
}

} // namespace
