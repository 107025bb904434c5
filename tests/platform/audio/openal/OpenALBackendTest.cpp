// The OpenAL backend: the fallback when there is no device, and - through a loopback device that
// mixes into memory on demand - what is actually heard when voices start, loop, stop, change
// pitch and volume, follow the mixer and the game clock, and run out of sources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/openal/OpenALAudioBackend.h"
#include "platform/testing/TestWorld.h"

using engine::AudioClip;
using engine::OpenALAudioBackend;
using engine::VoiceId;
using engine::VoiceSettings;

namespace {

// Tests never sound through the machine's speakers, and "the default device" means the same on
// every machine: OpenAL Soft's null output, which discards the mix. It must be chosen before the
// library's first call, hence at load.
[[maybe_unused]] const bool kNullOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

constexpr int kRate = AudioClip::kSampleRate;

std::vector<float> Sine(double hz, double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * hz * i / kRate));
    return s;
}

VoiceSettings Settings(float volume = 1.f, float pitch = 1.f, bool loop = false) {
    VoiceSettings s;
    s.volume = volume;
    s.pitch = pitch;
    s.loop = loop;
    return s;
}

// The left channel of the next `seconds` of the mix.
struct Heard {
    std::vector<float> left;

    float Rms() const {
        double sum = 0.0;
        for (float v : left)
            sum += double(v) * v;
        return left.empty() ? 0.f : static_cast<float>(std::sqrt(sum / left.size()));
    }
    float Peak() const {
        float p = 0.f;
        for (float v : left)
            p = std::max(p, std::fabs(v));
        return p;
    }
    double Hz() const {
        int up = 0;
        for (size_t i = 1; i < left.size(); ++i)
            if (left[i - 1] < 0.f && left[i] >= 0.f) ++up;
        return up * double(kRate) / double(left.size());
    }
};

Heard Listen(OpenALAudioBackend& backend, double seconds) {
    const auto frames = static_cast<size_t>(seconds * kRate);
    std::vector<float> mix(frames * OpenALAudioBackend::kRenderChannels);
    EXPECT_TRUE(backend.Render(mix));
    Heard h;
    h.left.resize(frames);
    for (size_t i = 0; i < frames; ++i)
        h.left[i] = mix[i * OpenALAudioBackend::kRenderChannels];
    return h;
}

constexpr float kSilence = 1e-4f;
constexpr float kAudible = 0.1f; // a 0.5 sine panned to the middle is well above this

class Loopback : public ::testing::Test {
protected:
    void SetUp() override {
        backend = OpenALAudioBackend::OpenLoopback(kRate);
        if (!backend) GTEST_SKIP() << "OpenAL without ALC_SOFT_loopback";
    }
    std::unique_ptr<OpenALAudioBackend> backend;
    const AudioClip tone{"Tone", Sine(441.0, 0.2)};
};

} // namespace

// "Once" is per process, so the check runs in a fresh one (re-executed, not forked), whatever
// this process has already said. All the child writes on stderr is that one line.
TEST(OpenALDeviceDeathTest, WithoutADeviceTheFactorySaysSoOnceAndGivesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto twice = [] {
        const bool none = !engine::CreateOpenALBackendOrNull("brindleyard: no such device") &&
                          !engine::CreateOpenALBackendOrNull("brindleyard: no such device");
        std::exit(none ? 0 : 1);
    };
    EXPECT_EXIT(twice(), ::testing::ExitedWithCode(0), "^audio: no sound device; the game runs silent\n$");
}

// Where no device opens the game must still run; where one does, it must play.
TEST(OpenALDevice, TheDefaultDeviceGivesAWorkingBackendOrNone) {
    const auto backend = engine::CreateOpenALBackendOrNull();
    if (!backend) GTEST_SKIP() << "no sound device";
    const AudioClip tone("Tone", Sine(441.0, 0.2));
    const VoiceId loop = backend->StartVoice(tone, Settings(1.f, 1.f, true));
    EXPECT_NE(loop, 0u);
    EXPECT_TRUE(backend->sounding(loop));
    backend->UpdateVoice(loop, Settings(0.5f, 1.5f, true));
    EXPECT_TRUE(backend->sounding(loop));
    backend->StopVoice(loop);
    EXPECT_FALSE(backend->sounding(loop));
}

TEST_F(Loopback, AOneShotSoundsForItsLengthThenFallsSilent) {
    const VoiceId v = backend->StartVoice(tone, Settings());
    EXPECT_GT(Listen(*backend, 0.1).Rms(), kAudible);
    EXPECT_TRUE(backend->sounding(v));
    Listen(*backend, 0.15);
    EXPECT_LT(Listen(*backend, 0.1).Peak(), kSilence);
    EXPECT_FALSE(backend->sounding(v));
}

TEST_F(Loopback, ALoopSoundsUntilStopped) {
    const VoiceId v = backend->StartVoice(tone, Settings(1.f, 1.f, true));
    Listen(*backend, 0.9);
    EXPECT_GT(Listen(*backend, 0.1).Rms(), kAudible);
    backend->StopVoice(v);
    Listen(*backend, 0.01); // the mixer may fade a stop over a few milliseconds
    EXPECT_LT(Listen(*backend, 0.1).Peak(), kSilence);
    EXPECT_FALSE(backend->sounding(v));
}

TEST_F(Loopback, PitchAndVolumeReachWhatIsHeard) {
    const VoiceId v = backend->StartVoice(tone, Settings(1.f, 1.f, true));
    const Heard before = Listen(*backend, 0.3);
    EXPECT_NEAR(before.Hz(), 441.0, 441.0 * 0.03);

    backend->UpdateVoice(v, Settings(0.5f, 2.f, true));
    Listen(*backend, 0.05); // changes are ramped in over a short stretch
    const Heard after = Listen(*backend, 0.3);
    EXPECT_NEAR(after.Hz(), 882.0, 882.0 * 0.03);
    EXPECT_NEAR(after.Rms() / before.Rms(), 0.5, 0.03);
}

TEST_F(Loopback, SourcesThroughAMixerGroupFollowItsParameters) {
    engine::AudioBackend::SetCurrent(backend.get());
    engine::AudioMixer mixer;
    engine::AudioMixer::SetCurrent(&mixer);
    mixer.AddGroup("Stack");
    ASSERT_TRUE(mixer.ExposeParameter("AddToStackPitch", 1.f, "Stack", engine::MixerProperty::Pitch));
    ASSERT_TRUE(mixer.ExposeParameter("StackVolume", 1.f, "Stack", engine::MixerProperty::Volume));
    {
        engine::testing::TestWorld world;
        auto* source = world.Make("Stack")->AddComponent<engine::AudioSource>();
        source->SetOutputGroup("Stack");
        source->SetClip(&tone);
        source->SetLoop(true);
        source->Play();
        world.Step();
        const Heard before = Listen(*backend, 0.3);

        mixer.SetFloat("StackVolume", 0.5f);
        mixer.SetFloat("AddToStackPitch", 1.5f);
        world.Step();
        Listen(*backend, 0.05);
        const Heard after = Listen(*backend, 0.3);
        EXPECT_NEAR(after.Hz() / before.Hz(), 1.5, 0.05);
        EXPECT_NEAR(after.Rms() / before.Rms(), 0.5, 0.03);

        source->Stop();
        Listen(*backend, 0.01);
        EXPECT_LT(Listen(*backend, 0.1).Peak(), kSilence);
    }
    engine::AudioMixer::SetCurrent(nullptr);
    engine::AudioBackend::SetCurrent(nullptr);
}

TEST_F(Loopback, AStoppedGameClockHoldsVoicesWhereTheyAre) {
    engine::testing::TestWorld world;
    world.AddSystem(backend.get());
    const VoiceId v = backend->StartVoice(tone, Settings());
    EXPECT_GT(Listen(*backend, 0.1).Rms(), kAudible);

    world.clock().SetTimeScale(0.f);
    world.Step();
    const VoiceId startedPaused = backend->StartVoice(tone, Settings(1.f, 1.f, true));
    EXPECT_LT(Listen(*backend, 0.3).Peak(), kSilence);
    EXPECT_FALSE(backend->sounding(v));
    EXPECT_FALSE(backend->sounding(startedPaused));
    backend->StopVoice(startedPaused);

    world.clock().SetTimeScale(1.f);
    world.Step();
    // About 0.1 s of the one-shot was left: it is heard, and then it ends, not played anew.
    EXPECT_GT(Listen(*backend, 0.05).Rms(), kAudible);
    Listen(*backend, 0.1);
    EXPECT_LT(Listen(*backend, 0.05).Peak(), kSilence);
}

TEST_F(Loopback, ANewVoiceTakesTheOldestSourceAndItsOldIdGoesStale) {
    std::vector<VoiceId> ids;
    for (int i = 0; i < backend->poolSize(); ++i)
        ids.push_back(backend->StartVoice(tone, Settings(0.01f, 1.f, true)));
    const VoiceId newest = backend->StartVoice(tone, Settings(0.01f, 1.f, true));
    for (VoiceId id : ids)
        EXPECT_NE(id, newest);
    EXPECT_FALSE(backend->sounding(ids.front()));
    EXPECT_TRUE(backend->sounding(ids[1]));
    backend->StopVoice(ids.front());
    backend->UpdateVoice(ids.front(), Settings(0.f, 1.f, false));
    EXPECT_TRUE(backend->sounding(newest));

    const AudioClip headless("Headless", 0.5f); // a length, no samples
    const VoiceId silent = backend->StartVoice(headless, Settings());
    EXPECT_NE(silent, 0u);
    EXPECT_FALSE(backend->sounding(silent));
    EXPECT_TRUE(backend->sounding(newest));
}

TEST_F(Loopback, AClipMadeWhereAFreedOneLivedPlaysItsOwnSamples) {
    backend->StopVoice(backend->StartVoice(tone, Settings())); // another clip's buffer to mistake for it
    std::optional<AudioClip> clip;
    clip.emplace("Low", Sine(441.0, 0.5));
    backend->StopVoice(backend->StartVoice(*clip, Settings(1.f, 1.f, true)));
    clip.reset();
    clip.emplace("High", Sine(882.0, 0.5)); // same address, same size
    backend->StartVoice(*clip, Settings(1.f, 1.f, true));
    EXPECT_NEAR(Listen(*backend, 0.3).Hz(), 882.0, 882.0 * 0.03);
}
