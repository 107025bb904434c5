// A game makes its clips for the backend it has: real samples only when they can be heard.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ClipLibrary.h"
#include "app/Game.h"
#include "platform/store/MemoryStore.h"

namespace {

// OpenAL Soft's null output: a device that opens everywhere and plays nowhere.
[[maybe_unused]] const bool kNullOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

TEST(GameAudio, ASilentGameSynthesisesNothingAndAHeardOneGetsItsSamples) {
    engine::MemoryStore store;
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    float musicLength = 0.f;
    {
        app::Game silent(settings, store);
        ASSERT_FALSE(silent.audible());
        ASSERT_FALSE(silent.clips().clips().empty());
        for (const auto& clip : silent.clips().clips()) {
            SCOPED_TRACE(clip->name());
            EXPECT_TRUE(clip->samples().empty());
            EXPECT_GT(clip->length(), 0.f); // sources still time their sounds by it
        }
        musicLength = silent.clips().Find("Music")->length();
    }
    settings.sound = true;
    app::Game heard(settings, store);
    if (!heard.audible()) GTEST_SKIP() << "no OpenAL output, not even the null one";
    for (const auto& clip : heard.clips().clips()) {
        SCOPED_TRACE(clip->name());
        EXPECT_FALSE(clip->samples().empty());
    }
    EXPECT_EQ(heard.clips().Find("Music")->length(), musicLength);
}

} // namespace
