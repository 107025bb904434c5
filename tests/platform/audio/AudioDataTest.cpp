// The audio types under the names level data uses: a source from a template, clips and mixers
// from data assets.
#include <gtest/gtest.h>

#include "../data/DataFixture.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/data/Resources.h"
#include "platform/testing/TestWorld.h"

using engine::AudioMixer;
using engine::AudioSource;

namespace {

// Writes small JSON files into a data folder, loads them through Resources and checks how the
// resulting sources and mixers behave, not just which values they hold. The type names in the
// files resolve because the fixture registers the audio types before a test body runs. A null
// backend stands in as the current one, so started voices can be counted without sound.
class AudioData : public ::testing::Test {
protected:
    AudioData() { RegisterAudioTypes(resources.components(), resources.assets()); }
    void SetUp() override { engine::AudioBackend::SetCurrent(&backend); }
    // The backend dies with the fixture, so the global pointer must be cleared or it would dangle
    // into the next test.
    void TearDown() override { engine::AudioBackend::SetCurrent(nullptr); }

    // Must stay declared before resources, which is built from its root path.
    datatest::DataFolder folder;
    engine::Resources resources{folder.root()};
    engine::NullAudioBackend backend;
    engine::testing::TestWorld world;
};

TEST_F(AudioData, ASourceNamesItsClipAndPlaysItOnAwake) {
    folder.Write("assets/Pop.json", R"({"type": "AudioClip", "fields": {"_length": 0.25}})");
    folder.Write("templates/Till.json", R"({"name": "Till", "components": [
        {"type": "AudioSource", "fields": {"_clip": "asset:Pop", "_loop": true, "_volume": 0.5, "_pitch": 9,
                                           "_outputGroup": "Stack", "_playOnAwake": true}}]})");

    // The template is only the pattern; the source that plays is the copy made by Instantiate.
    AudioSource* source = engine::Instantiate(resources.LoadTemplate<AudioSource>("Till"));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "Pop");
    EXPECT_FLOAT_EQ(source->clip()->length(), 0.25f);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    // The file says 9, so loading clamps to 3 instead of rejecting the value.
    EXPECT_FLOAT_EQ(source->pitch(), 3.f) << "kept within the range the setter allows";
    EXPECT_EQ(source->outputGroup(), "Stack");
    EXPECT_TRUE(source->isPlaying());
    // Exactly one voice shows that playing on awake reached the backend, and did so once.
    EXPECT_EQ(backend.activeVoices(), 1);
}

TEST_F(AudioData, AMixerParameterDrivesTheGroupTheDataBindsItTo) {
    folder.Write("assets/Mixer.json", R"({"type": "AudioMixer", "fields": {
        "_groups": [{"_name": "Music", "_volume": 0.4}, {"_name": "Stack"}],
        "_parameters": [{"name": "AddToStackPitch", "value": 1.2, "group": "Stack", "property": "Pitch"},
                        {"name": "Loose", "value": 7}]}})");

    auto& mixer = resources.LoadAsset<AudioMixer>("Mixer");
    ASSERT_NE(mixer.FindGroup("Music"), nullptr);
    EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->volume(), 0.4f);
    EXPECT_FLOAT_EQ(mixer.FindGroup("Stack")->pitch(), 1.2f) << "exposing applies the starting value";
    ASSERT_TRUE(mixer.SetFloat("AddToStackPitch", 1.5f));
    EXPECT_FLOAT_EQ(mixer.FindGroup("Stack")->pitch(), 1.5f);
    float loose = 0.f;
    // A parameter with neither group nor property is still stored and can be read back.
    ASSERT_TRUE(mixer.GetFloat("Loose", loose));
    EXPECT_FLOAT_EQ(loose, 7.f);
    EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->pitch(), 1.f) << "an unbound parameter drives nothing";
}

TEST_F(AudioData, AParameterNamingAMissingGroupIsRefused) {
    folder.Write("assets/Typo.json", R"({"type": "AudioMixer", "fields": {
        "_groups": [{"_name": "Stack"}],
        "_parameters": [{"name": "AddToStackPitch", "group": "Stak", "property": "Pitch"}]}})");

    try {
        // This load has to throw. If it returns, FAIL records the failure and leaves the test.
        resources.LoadAsset("Typo");
        FAIL() << "a parameter bound to a group that does not exist loads";
    } catch (const engine::DataError& e) {
        // The error gives the path to the faulty entry, index included; the next checks want the
        // file and the misspelt value too, so that a typo can be found from the message alone.
        EXPECT_EQ(e.field(), "_parameters[0].group");
        EXPECT_NE(std::string(e.what()).find("assets/Typo.json"), std::string::npos) << e.what();
        EXPECT_NE(e.problem().find("Stak"), std::string::npos) << e.what();
    }
}

} // namespace
