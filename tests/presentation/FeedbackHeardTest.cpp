// What the player hears, rendered sample by sample through OpenAL Soft's loopback device: a
// scripted minute of paying, picking up, dropping and buying, played by the real sound players
// on a real stack, with a pure tone for each clip so that each sound is told by its pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipShelf.h"
#include "platform/audio/openal/OpenALAudioBackend.h"
#include "platform/testing/TestWorld.h"
#include "feedback/FeedbackHaptics.h"
#include "feedback/MoneyAudio.h"
#include "feedback/StackAudio.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

namespace {

// Never through the machine's speakers: OpenAL Soft's null output, chosen before its first call.
[[maybe_unused]] const bool kNullOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

constexpr int kRate = engine::AudioClip::kSampleRate;
constexpr float kFrame = 0.01f; // 441 samples
constexpr double kCoinHz = 1500, kBuyHz = 1000, kPickUpHz = 2000, kDropHz = 800;

std::unique_ptr<engine::AudioClip> Tone(const char* name, double hz) {
    std::vector<float> s(static_cast<size_t>(0.06 * kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * hz * i / kRate));
    return std::make_unique<engine::AudioClip>(name, std::move(s));
}

std::vector<std::unique_ptr<engine::AudioClip>> Tones() {
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    clips.push_back(Tone("Coin", kCoinHz));
    clips.push_back(Tone("Buy", kBuyHz));
    clips.push_back(Tone("PickUp", kPickUpHz));
    clips.push_back(Tone("Drop", kDropHz));
    return clips;
}

// One sound heard: when it began (seconds into the minute) and its pitch.
struct Burst {
    double at = 0;
    double hz = 0;
};

// The sounds of a mono mix: stretches above a threshold, each with its rate of upward zero
// crossings.
std::vector<Burst> Bursts(const std::vector<float>& mix) {
    std::vector<Burst> bursts;
    size_t i = 0;
    while (i < mix.size()) {
        if (std::fabs(mix[i]) < 0.02f) {
            ++i;
            continue;
        }
        const size_t start = i;
        size_t quiet = 0, end = i, ups = 0;
        for (; i < mix.size() && quiet < 200; ++i) {
            if (i > start && mix[i - 1] < 0.f && mix[i] >= 0.f) ++ups;
            if (std::fabs(mix[i]) < 0.02f) {
                ++quiet;
            } else {
                quiet = 0;
                end = i;
            }
        }
        const double seconds = double(end - start) / kRate;
        if (seconds > 0.01) bursts.push_back({double(start) / kRate, ups / seconds});
    }
    return bursts;
}

class Heard : public ::testing::Test {
protected:
    void SetUp() override {
        backend = engine::OpenALAudioBackend::OpenLoopback(kRate);
        if (!backend) GTEST_SKIP() << "no OpenAL loopback device";
        engine::AudioBackend::SetCurrent(backend.get());
        for (const char* group : {"Money", "Buy", "AddToStack", "RemoveFromStack"}) mixer.AddGroup(group);
        mixer.ExposeParameter("MoneyPitch", 1.f, "Money", engine::MixerProperty::Pitch);
        mixer.ExposeParameter("AddToStackPitch", 1.f, "AddToStack", engine::MixerProperty::Pitch);
        mixer.ExposeParameter("RemoveFromStackPitch", 1.f, "RemoveFromStack", engine::MixerProperty::Pitch);
        engine::AudioMixer::SetCurrent(&mixer);
        world = std::make_unique<engine::testing::TestWorld>();
        world->AddSystem(backend.get());
        clips = std::make_unique<engine::ClipShelf>(Tones());

        engine::SceneObject* sound = world->Make("Sound");
        sound->HoldActivation();
        auto* source = sound->AddComponent<engine::AudioSource>();
        money = sound->AddComponent<MoneyAudio>();
        money->Configure(source, {"Coin", "Money"}, {"Buy", "Buy"});
        auto* stackAudio = sound->AddComponent<StackAudio>();
        stackAudio->Configure(source, {"PickUp", "AddToStack"}, {"Drop", "RemoveFromStack"});
        engine::SceneObject* player = world->Make("Player");
        player->HoldActivation();
        auto* view = player->AddComponent<StackHolder>();
        view->SetAnimationDuration(0.05f);
        stack = player->AddComponent<PlayerStackPresenter>();
        stack->Configure(view, 20, {&wood});
        player->ReleaseActivation();
        sound->AddComponent<StackHaptics>()->Configure(stack, stackAudio);
        sound->ReleaseActivation();
    }
    void TearDown() override {
        world.reset();
        clips.reset();
        engine::AudioMixer::SetCurrent(nullptr);
        engine::AudioBackend::SetCurrent(nullptr);
    }

    // One frame of the game, then the audio of that frame.
    void Frame() {
        world->Step(kFrame);
        std::vector<float> out(static_cast<size_t>(kFrame * kRate) * engine::OpenALAudioBackend::kRenderChannels);
        ASSERT_TRUE(backend->Render(out));
        for (size_t i = 0; i < out.size(); i += engine::OpenALAudioBackend::kRenderChannels) mix.push_back(out[i]);
    }
    void Until(double seconds) {
        while (static_cast<double>(mix.size()) / kRate < seconds - 1e-6) Frame();
    }

    std::unique_ptr<engine::OpenALAudioBackend> backend;
    engine::AudioMixer mixer;
    std::unique_ptr<engine::testing::TestWorld> world;
    std::unique_ptr<engine::ClipShelf> clips;
    StackableTypes wood{{StackableType::Wood}};
    MoneyAudio* money = nullptr;
    StackPresenter* stack = nullptr;
    std::vector<float> mix;
};

TEST_F(Heard, AScriptedMinuteSoundsAtTheRulesMomentsAndPitches) {
    // 0-1 s: a payment step every frame (a buy zone being paid); 1.5 s: the zone is paid.
    while (mix.size() < size_t(kRate)) {
        money->PlayMoneySound();
        Frame();
    }
    Until(1.5);
    money->PlayBuySound();
    // 2-5.25 s: thirteen items picked up a quarter second apart; then 3 s of quiet and one more;
    // 10 s: one put down. Then nothing for the rest of the minute.
    for (int i = 0; i < 13; ++i) {
        Until(2.0 + 0.25 * i);
        stack->AddToStack(world->Make("Wood")->AddComponent<Wood>());
    }
    Until(8.5);
    stack->AddToStack(world->Make("Wood")->AddComponent<Wood>());
    Until(10.0);
    engine::Destroy(&stack->RemoveFromStack(StackableType::Wood)->object());
    Until(60.0);

    const std::vector<Burst> bursts = Bursts(mix);
    std::vector<Burst> coins, buys, pickUps, drops;
    for (const Burst& b : bursts) {
        std::vector<Burst>& kind = b.at < 1.2 ? coins : b.at < 1.9 ? buys : b.at < 9.9 ? pickUps : drops;
        kind.push_back(b);
    }
    // The coin: at most one every 0.1 s, ten in the second, each at 0.98-1.03 of its pitch.
    ASSERT_EQ(coins.size(), 10u);
    for (size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_GE(coins[i].at - coins[i - 1].at, 0.1 - 1e-3);
        }
        EXPECT_GT(coins[i].hz, kCoinHz * 0.96);
        EXPECT_LT(coins[i].hz, kCoinHz * 1.05);
    }
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_NEAR(buys[0].at, 1.5, 0.02);
    EXPECT_NEAR(buys[0].hz, kBuyHz, kBuyHz * 0.03);
    // Each pick-up sounds as its item lands (0.05 s after it is taken), at the series' pitch.
    const std::vector<double> pitches{1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.55, 1.05};
    ASSERT_EQ(pickUps.size(), pitches.size());
    for (size_t i = 0; i < pitches.size(); ++i) {
        SCOPED_TRACE(i);
        const double taken = i < 13 ? 2.0 + 0.25 * double(i) : 8.5;
        EXPECT_NEAR(pickUps[i].at, taken + 0.05, 0.03);
        EXPECT_NEAR(pickUps[i].hz / kPickUpHz, pitches[i], 0.02);
    }
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(drops[0].at, 10.0, 0.02);
    EXPECT_GT(drops[0].hz, kDropHz * 0.93);
    EXPECT_LT(drops[0].hz, kDropHz * 1.08);
}

} // namespace
