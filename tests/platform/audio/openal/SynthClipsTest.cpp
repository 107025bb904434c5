// The synthesised clips: their lengths and levels, edges that do not click, and a music loop
// whose seam cannot be heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/openal/SynthClips.h"

using engine::AudioClip;

namespace {

const AudioClip* Named(const std::vector<std::unique_ptr<AudioClip>>& clips, const char* name) {
    for (const auto& c : clips)
        if (c->name() == name) return c.get();
    return nullptr;
}

float Peak(const std::vector<float>& s) {
    float peak = 0.f;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s)
        sum += double(v) * v;
    return s.empty() ? 0.f : static_cast<float>(std::sqrt(sum / s.size()));
}

// Upward zero crossings per second over [from, to) of the clip, a stand-in for its pitch.
double CrossingRate(const std::vector<float>& s, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0.f && s[i] >= 0.f) ++crossings;
    return crossings * double(AudioClip::kSampleRate) / double(to - from);
}

struct Expected {
    const char* name;
    float minLength, maxLength;
    bool loops;
};

const Expected kExpected[] = {
    {"PickUp", 0.05f, 0.3f, false}, {"Drop", 0.1f, 0.4f, false},   {"Coin", 0.2f, 0.7f, false},
    {"Buy", 0.4f, 0.7f, false},     {"Whoosh", 0.2f, 0.8f, false}, {"Click", 0.01f, 0.1f, false},
    {"Music", 8.f, 16.f, true},
};

} // namespace

TEST(SynthClips, EachIsAudibleWithinFullScaleForItsLength) {
    const auto clips = engine::SynthesiseClips();
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const AudioClip* clip = Named(clips, e.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), e.minLength);
        EXPECT_LE(clip->length(), e.maxLength);
        const std::vector<float>& s = clip->samples();
        ASSERT_FALSE(s.empty());
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_LE(Peak(s), 1.f);
        EXPECT_GE(Peak(s), 0.1f);
        EXPECT_GE(Rms(s), 0.01f);
        if (e.loops) continue;
        // A one-shot that starts or stops away from zero clicks, whatever plays it.
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
    }
}

TEST(SynthClips, TheMusicIsQuietAndItsLoopPointIsSmooth) {
    const auto music = engine::SynthesiseClip("Music");
    ASSERT_NE(music, nullptr);
    const std::vector<float>& s = music->samples();
    ASSERT_GT(s.size(), 1024u);
    EXPECT_LE(Peak(s), 0.5f); // under the effects, which peak at 0.45 and above

    // Across the seam the wave moves no more than it does just either side of it.
    const size_t n = s.size();
    float step = 0.f;
    for (size_t i = 1; i < 512; ++i) {
        step = std::max(step, std::fabs(s[i] - s[i - 1]));
        step = std::max(step, std::fabs(s[n - i] - s[n - i - 1]));
    }
    EXPECT_LE(std::fabs(s.front() - s.back()), 1.5f * step);
    // And it is not a fade to nothing: the piece plays on through the seam.
    const std::vector<float> seam(s.end() - 2205, s.end());
    EXPECT_GT(Rms(seam), 0.1f * Rms(s));
}

TEST(SynthClips, PickUpRisesAndDropFalls) {
    const auto up = engine::SynthesiseClip("PickUp");
    const auto down = engine::SynthesiseClip("Drop");
    ASSERT_TRUE(up && down);
    const auto& u = up->samples();
    const auto& d = down->samples();
    EXPECT_LT(CrossingRate(u, 0, u.size() / 3), CrossingRate(u, 2 * u.size() / 3, u.size()));
    EXPECT_GT(CrossingRate(d, 0, d.size() / 3), CrossingRate(d, 2 * d.size() / 3, d.size()));
}

TEST(SynthClips, AreTheSameOnEveryRunAndUnknownNamesGiveNothing) {
    const auto a = engine::SynthesiseClip("Whoosh");
    const auto b = engine::SynthesiseClip("Whoosh");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_EQ(engine::SynthesiseClip("Pickup"), nullptr);
}

TEST(SynthClips, SilentClipsKeepTheNamesAndLengthsToTheSample) {
    const auto real = engine::SynthesiseClips();
    const auto silent = engine::MakeClips(engine::ClipSamples::Silent);
    ASSERT_EQ(silent.size(), real.size());
    for (size_t i = 0; i < real.size(); ++i) {
        SCOPED_TRACE(real[i]->name());
        EXPECT_EQ(silent[i]->name(), real[i]->name());
        EXPECT_EQ(silent[i]->length(), real[i]->length());
        EXPECT_TRUE(silent[i]->samples().empty());
    }
}
