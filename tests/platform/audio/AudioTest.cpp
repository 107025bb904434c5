// Sources' timing in game time, mixer groups and parameters, and what reaches the backend.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/TestWorld.h"

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::testing::TestWorld;

namespace {

// Plays clips through one source in a test world and checks when they end, what the mixer does to
// them and how many voices the backend sees. Setup installs a null backend and a mixer as the
// current ones, and gives the mixer a Stack group whose pitch follows a parameter starting at 1.
// Teardown clears both global pointers before the objects behind them go.
class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioBackend::SetCurrent(&backend);
        AudioMixer::SetCurrent(&mixer);
        mixer.AddGroup("Stack");
        mixer.ExposeParameter("AddToStackPitch", 1.f, "Stack", engine::MixerProperty::Pitch);
        source = world.Make("Player")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        engine::AudioBackend::SetCurrent(nullptr);
        AudioMixer::SetCurrent(nullptr);
    }

    // The backend and mixer are declared before the world, so they are destroyed after it and its
    // sources.
    engine::NullAudioBackend backend;
    AudioMixer mixer;
    TestWorld world;
    AudioSource* source = nullptr;
};

TEST_F(Audio, AOneShotEndsAfterItsLengthOverItsPitchALoopNever) {
    // A negative silentAt means the sound must never end by itself.
    struct Case {
        const char* what;
        float length, pitch, groupPitch;
        bool loop;
        float stillPlayingAt, silentAt;
    };
    // Playing time is the length divided by source pitch times group pitch: 0.5 / 2 = 0.25 s,
    // checked at 0.2 and 0.3, and 0.5 / 0.5 = 1 s, checked at 0.95 and 1.05.
    const Case cases[] = {
        {"one-shot", 0.5f, 1.f, 1.f, false, 0.45f, 0.55f},
        {"one-shot at double pitch", 0.5f, 2.f, 1.f, false, 0.2f, 0.3f},
        {"one-shot through a lowered group", 0.5f, 1.f, 0.5f, false, 0.95f, 1.05f},
        {"looping clip", 0.5f, 1.f, 1.f, true, 0.45f, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioClip clip("Pop", c.length);
        source->Stop();
        source->SetPitch(c.pitch);
        source->SetOutputGroup("Stack");
        // The mixer is shared by all cases, so this also undoes the group pitch left by the one
        // before.
        ASSERT_TRUE(mixer.SetFloat("AddToStackPitch", c.groupPitch));
        if (c.loop) {
            source->SetClip(&clip);
            source->SetLoop(true);
            source->Play();
        } else {
            source->PlayOneShot(&clip);
        }
        world.RunFor(c.stillPlayingAt);
        EXPECT_TRUE(source->isPlaying());
        if (c.silentAt > 0.f) {
            // Only the difference is run, as the world has already advanced to stillPlayingAt.
            world.RunFor(c.silentAt - c.stillPlayingAt);
            EXPECT_FALSE(source->isPlaying());
        } else {
            world.RunFor(3.f);
            EXPECT_TRUE(source->isPlaying());
            EXPECT_LT(source->time(), clip.length());
        }
        source->Stop();
        // The clip is local to this pass of the loop, so the source must let go of it before it is
        // destroyed.
        source->SetClip(nullptr);
    }
}

TEST_F(Audio, TimeFollowsGameTimeSoAPauseHoldsTheSound) {
    const AudioClip clip("Bell", 1.f);
    source->SetClip(&clip);
    source->Play();
    world.RunFor(0.5f);
    world.clock().SetTimeScale(0.f);
    // At time scale 0 these 2 s add no game time; otherwise the 1 s clip would have ended.
    world.RunFor(2.f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
}

TEST_F(Audio, MixerParametersAreKnownOnlyOnceExposed) {
    // A sentinel: a failed GetFloat must leave the caller's variable untouched.
    float value = -1.f;
    EXPECT_FALSE(mixer.SetFloat("MoneyPitch", 1.02f));
    EXPECT_FALSE(mixer.GetFloat("MoneyPitch", value));
    EXPECT_FLOAT_EQ(value, -1.f);
    EXPECT_FALSE(mixer.ExposeParameter("Orphan", 1.f, "NoSuchGroup", engine::MixerProperty::Pitch));

    ASSERT_TRUE(mixer.ExposeParameter("MoneyPitch", 1.f));
    EXPECT_TRUE(mixer.SetFloat("MoneyPitch", 1.02f));
    ASSERT_TRUE(mixer.GetFloat("MoneyPitch", value));
    EXPECT_FLOAT_EQ(value, 1.02f);

    ASSERT_TRUE(mixer.SetFloat("AddToStackPitch", 1.25f));
    EXPECT_FLOAT_EQ(mixer.FindGroup("Stack")->pitch(), 1.25f);
    // Clearing goes back to the value given when the parameter was exposed, and pushes it to the
    // group again.
    ASSERT_TRUE(mixer.ClearFloat("AddToStackPitch"));
    EXPECT_FLOAT_EQ(mixer.FindGroup("Stack")->pitch(), 1.f);
    ASSERT_TRUE(mixer.GetFloat("AddToStackPitch", value));
    EXPECT_FLOAT_EQ(value, 1.f);
}

TEST_F(Audio, VoicesReachTheBackendAndStopWithTheSource) {
    const AudioClip clip("Coin", 1.f);
    // Length comes from the sample count, so two seconds' worth of samples gives 2 s.
    const AudioClip music("Theme", std::vector<float>(AudioClip::kSampleRate * 2, 0.f));
    EXPECT_FLOAT_EQ(music.length(), 2.f);
    source->SetClip(&music);
    source->SetLoop(true);
    source->Play();
    for (int i = 0; i < AudioSource::kMaxOneShots + 2; ++i) source->PlayOneShot(&clip, 0.5f);
    EXPECT_EQ(source->playingOneShots(), AudioSource::kMaxOneShots); // the oldest gave way
    EXPECT_EQ(backend.activeVoices(), AudioSource::kMaxOneShots + 1);
    // The music plus kMaxOneShots + 2 one-shots were started; the two oldest one-shots were cut
    // off, which leaves kMaxOneShots + 1 active.
    EXPECT_EQ(backend.startedVoices(), AudioSource::kMaxOneShots + 3);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend.activeVoices(), 0);

    source->Play();
    source->object().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend.activeVoices(), 0);

    source->SetClip(nullptr);
    // Active again, so the silence below comes from having no clip and not from the object being
    // off.
    source->object().SetActive(true);
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
