// The player's feedback channels: the three switches, the money and stack sounds and their rules,
// and the pulses, on real stacks and a real magnet, with a null audio backend and haptics service
// that count what they are asked for.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "money/MoneyMagnit.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipShelf.h"
#include "platform/services/Haptics.h"
#include "platform/testing/TestWorld.h"
#include "feedback/FeedbackHaptics.h"
#include "feedback/MoneyAudio.h"
#include "feedback/Settings.h"
#include "feedback/StackAudio.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

namespace {

using namespace Kestrum::Settings;

std::vector<std::unique_ptr<engine::AudioClip>> SilentClips() {
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    for (const char* name : {"Coin", "Buy", "PickUp", "Drop"}) clips.push_back(std::make_unique<engine::AudioClip>(name, 0.3f));
    return clips;
}

class Feedback : public ::testing::Test {
protected:
    Feedback() {
        engine::AudioBackend::SetCurrent(&backend);
        engine::Haptics::SetCurrent(&haptics);
        for (const char* group : {"Money", "Buy", "AddToStack", "RemoveFromStack"}) mixer.AddGroup(group);
        mixer.ExposeParameter("MoneyPitch", 1.f, "Money", engine::MixerProperty::Pitch);
        mixer.ExposeParameter("AddToStackPitch", 1.f, "AddToStack", engine::MixerProperty::Pitch);
        mixer.ExposeParameter("RemoveFromStackPitch", 1.f, "RemoveFromStack", engine::MixerProperty::Pitch);
        engine::AudioMixer::SetCurrent(&mixer);

        engine::SceneObject* sound = world.Make("Sound");
        auto* source = sound->AddComponent<engine::AudioSource>();
        money = sound->AddComponent<MoneyAudio>();
        money->Configure(source, {"Coin", "Money"}, {"Buy", "Buy"});
        stackAudio = sound->AddComponent<StackAudio>();
        stackAudio->Configure(source, {"PickUp", "AddToStack"}, {"Drop", "RemoveFromStack"});

        player = world.Make("Player");
        player->HoldActivation();
        auto* view = player->AddComponent<StackHolder>();
        view->SetAnimationDuration(0.05f);
        stack = player->AddComponent<PlayerStackPresenter>();
        stack->Configure(view, 20, {&wood});
        player->ReleaseActivation();
    }
    ~Feedback() override {
        engine::AudioMixer::SetCurrent(nullptr);
        engine::AudioBackend::SetCurrent(nullptr);
        engine::Haptics::SetCurrent(nullptr);
    }

    float Param(const char* name) const {
        float value = 0.f;
        EXPECT_TRUE(mixer.GetFloat(name, value)) << name;
        return value;
    }
    // Another item lands on the player's stack (it flies for 0.05 s).
    void Land() {
        stack->AddToStack(world.Make("Wood")->AddComponent<Wood>());
        world.RunFor(0.06f);
    }

    engine::testing::TestWorld world;
    engine::NullAudioBackend backend;
    engine::NullHaptics haptics;
    engine::AudioMixer mixer;
    engine::ClipShelf clips{SilentClips()};
    StackableTypes wood{{StackableType::Wood}};
    MoneyAudio* money = nullptr;
    StackAudio* stackAudio = nullptr;
    engine::SceneObject* player = nullptr;
    StackPresenter* stack = nullptr;
};

TEST_F(Feedback, AFreshStoreHasEverySwitchOnAndSwitchesWithOneKeyAgree) {
    Audio audio;
    Music music;
    Vibration vibration;
    struct Case {
        ISetting& first;
        const char* key;
    };
    for (Case c : {Case{audio, "CanPlayAudio"}, Case{music, "CanPlayMusic"}, Case{vibration, "CanVibrate"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(c.first.IsEnable());
        Setting second(c.key); // another switch object of the same key
        c.first.Disable();
        EXPECT_EQ(world.store().GetInt(c.key, -1), 0);
        EXPECT_FALSE(second.IsEnable());
        second.Enable();
        EXPECT_EQ(world.store().GetInt(c.key, -1), 1);
        EXPECT_TRUE(c.first.IsEnable());
    }
}

// Frames of 1/64 s (exact), a request every frame for a second: the coin plays on the first and
// then once the 0.1 s gate has opened again, 10 times in all; with sound off the gate still closes
// and opens, and nothing plays.
TEST_F(Feedback, TheMoneySoundPlaysAtMostOnceATenthOfASecondAndItsGateRunsWithSoundOff) {
    constexpr float kFrame = 1.f / 64.f;
    std::vector<int> playedAt;
    for (int frame = 0; frame < 64; ++frame) {
        const int before = backend.startedVoices();
        money->PlayMoneySound();
        if (backend.startedVoices() > before) playedAt.push_back(frame);
        const float pitch = Param(MoneyAudio::MoneyPitch);
        EXPECT_GE(pitch, 0.98f);
        EXPECT_LE(pitch, 1.03f);
        world.Step(kFrame);
    }
    EXPECT_EQ(playedAt, (std::vector<int>{0, 7, 14, 21, 28, 35, 42, 49, 56, 63}));

    Audio().Disable();
    world.RunFor(0.2f, kFrame);
    const int before = backend.startedVoices();
    money->PlayMoneySound();
    EXPECT_FALSE(money->CanPlayMoneySound());
    world.RunFor(0.11f, kFrame);
    EXPECT_TRUE(money->CanPlayMoneySound());
    money->PlayBuySound();
    EXPECT_EQ(backend.startedVoices(), before);
}

// Thirteen items landing less than 2 s apart: 1.0 (the first since the start), then 0.05 higher
// each time up to 1.55, where it stays; 2 s of quiet bring it back to 1, and the next plays at 1.05.
TEST_F(Feedback, TheStackPitchClimbsAQuickSeriesToOnePointFiveFiveAndStartsAgainAfterAPause) {
    engine::SceneObject* sender = world.Make("StackHaptics");
    sender->HoldActivation();
    sender->AddComponent<StackHaptics>()->Configure(stack, stackAudio);
    sender->ReleaseActivation();
    std::vector<float> pitches;
    for (int i = 0; i < 13; ++i) {
        Land();
        pitches.push_back(Param(StackAudio::AddToStackPitch));
        world.RunFor(0.3f);
    }
    const std::vector<float> expected{1.f,  1.05f, 1.1f, 1.15f, 1.2f,  1.25f, 1.3f,
                                      1.35f, 1.4f, 1.45f, 1.5f, 1.55f, 1.55f};
    ASSERT_EQ(pitches.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pitches[i], expected[i], 1e-4f) << i;
    EXPECT_LT(pitches[10], 1.5f) << "the tenth raise lands just below 1.5, so one more follows";
    world.RunFor(2.1f);
    EXPECT_FLOAT_EQ(stackAudio->AddToStackPitchNow(), 1.f);
    Land();
    EXPECT_NEAR(Param(StackAudio::AddToStackPitch), 1.05f, 1e-4f);

    // An item leaving plays the thud at a pitch a little off.
    const int before = backend.startedVoices();
    ASSERT_TRUE(stack->CanRemoveFromStack(StackableType::Wood));
    engine::Destroy(&stack->RemoveFromStack(StackableType::Wood)->object());
    EXPECT_EQ(backend.startedVoices(), before + 1);
    EXPECT_GE(Param(StackAudio::RemoveFromStackPitch), 0.95f);
    EXPECT_LE(Param(StackAudio::RemoveFromStackPitch), 1.06f);
}

// One pulse per component per frame, however many of its events come in it; two components pulse
// once each; nothing with vibration off.
TEST_F(Feedback, EachComponentPulsesAtMostOnceAFrame) {
    engine::SceneObject* magnetObject = world.Make("Magnet");
    auto* magnet = magnetObject->AddComponent<MoneyMagnit>();
    engine::SceneObject* senders = world.Make("Haptics");
    senders->HoldActivation();
    senders->AddComponent<MoneyMagnetHaptics>()->Configure(magnet);
    senders->AddComponent<StackHaptics>()->Configure(stack, stackAudio);
    senders->ReleaseActivation();

    magnet->Attracted.Raise(10);
    magnet->Attracted.Raise(10);
    EXPECT_EQ(haptics.pulses(), 1);
    world.Step();
    stack->AddToStack(world.Make("Wood")->AddComponent<Wood>());
    stack->AddToStack(world.Make("Wood")->AddComponent<Wood>());
    world.RunFor(0.06f); // both land in the same frame
    magnet->Attracted.Raise(10);
    EXPECT_EQ(haptics.pulses(), 3) << "one from each component in the frame both landed";

    Vibration().Disable();
    world.Step();
    magnet->Attracted.Raise(10);
    EXPECT_EQ(haptics.pulses(), 3);
}

} // namespace
