// Random: repeatable sequences, ranges that keep their bounds, shapes filled evenly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/services/Random.h"

namespace {

using engine::Random;

// The generator is taken by reference, so each call moves the caller's sequence on by n values.
// The range reaches from the lowest int32_t up to, but not including, 0x7fffffff, which leaves
// nearly all bits of every draw open to comparison.
std::vector<int32_t> Draw(Random& random, int n) {
    std::vector<int32_t> values;
    for (int i = 0; i < n; ++i)
        values.push_back(random.Range(std::numeric_limits<int32_t>::min(), 0x7fffffff));
    return values;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    const auto first = Draw(a, 64);
    EXPECT_EQ(first, Draw(b, 64));
    EXPECT_NE(first, Draw(c, 64));
    // Seeding again must rewind to the start of the sequence, although 64 values have already been
    // taken from it.
    a.Seed(42);
    EXPECT_EQ(Draw(a, 64), first);
    // Seed 0 must not be a dead state.
    Random zero(0);
    const auto fromZero = Draw(zero, 16);
    // The set drops repeats, so a generator stuck on one value would leave a size of 1.
    EXPECT_GT(std::set<int32_t>(fromZero.begin(), fromZero.end()).size(), 1u);
}

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValue) {
    struct Case {
        int32_t min, max;
    };
    // {0, 1} has a single legal result, and {-3, 3} crosses zero with six: -3 to 2.
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 3}, {10, 17}, {-1000, -990}};
    Random random(7);
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        // The widest case has 10 values, so 2000 draws give each about 200 chances to show up.
        for (int i = 0; i < 2000; ++i) {
            const int32_t v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
}

TEST(Random, IntRangeEdges) {
    Random random(3);
    // An empty or reversed range gives back min instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(9, 2), 9);
    // The width hi - lo is 4294967295, which does not fit an int32_t, so the range has to be
    // worked out in a wider or unsigned type.
    const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = random.Range(lo, hi);
        ASSERT_NE(v, hi);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeStaysWithinClosedBounds) {
    struct Case {
        float min, max;
    };
    // Near 1e6 neighbouring floats are 0.0625 apart, so rounding can land on max itself; hence the
    // closed bounds. The last two cases are an empty and a reversed range.
    const Case cases[] = {{0.f, 1.f},     {-1.f, 1.f}, {1e6f, 1e6f + 1.f},
                          {-0.1f, 1e-8f}, {2.f, 2.f},  {3.f, -3.f}};
    Random random(11);
    for (const Case& c : cases) {
        // A reversed float range spans both ends, unlike the int one, so the bounds are sorted
        // before checking.
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 5000; ++i) {
            const float v = random.Range(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ".." << c.max;
            ASSERT_LE(v, hi) << c.min << ".." << c.max;
        }
    }
    // Each starts at the far end, so the first draw already replaces it.
    float lowest = 1.f, highest = 0.f;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(Random, ShapesAreFilledEvenly) {
    // A fixed seed makes these fractions exact repeats, not chance: a point picked by radius instead of
    // by area lands inside half the radius far more often than the area share predicts.
    constexpr int kSamples = 20000;
    Random random(5);
    int circleInner = 0, sphereInner = 0;
    glm::vec3 sphereSum(0.f), surfaceSum(0.f);
    for (int i = 0; i < kSamples; ++i) {
        const glm::vec2 c = random.InsideUnitCircle();
        const glm::vec3 s = random.InsideUnitSphere();
        const glm::vec3 o = random.OnUnitSphere();
        ASSERT_LE(glm::length(c), 1.f);
        ASSERT_LE(glm::length(s), 1.f);
        ASSERT_NEAR(glm::length(o), 1.f, 1e-5f);
        // Half the radius holds 0.5 squared = 0.25 of the circle's area and 0.5 cubed = 0.125 of
        // the sphere's volume. Picking by radius would give about 0.5 for both.
        circleInner += glm::length(c) < 0.5f;
        sphereInner += glm::length(s) < 0.5f;
        sphereSum += s;
        surfaceSum += o;
    }
    EXPECT_NEAR(circleInner / double(kSamples), 0.25, 0.02);
    EXPECT_NEAR(sphereInner / double(kSamples), 0.125, 0.02);
    // Even filling makes opposite points cancel, so the mean stays near the origin.
    EXPECT_LT(glm::length(sphereSum / float(kSamples)), 0.03f);
    EXPECT_LT(glm::length(surfaceSum / float(kSamples)), 0.03f);
}

TEST(Random, RotationsAreUnitAndPointEverywhere) {
    Random random(9);
    glm::vec3 sum(0.f);
    constexpr int kSamples = 10000;
    for (int i = 0; i < kSamples; ++i) {
        const glm::quat q = random.Rotation();
        ASSERT_NEAR(glm::length(q), 1.f, 1e-5f);
        sum += q * glm::vec3(0.f, 0.f, 1.f);
    }
    // A uniform rotation sends a fixed axis anywhere on the sphere, so the images average out.
    EXPECT_LT(glm::length(sum / float(kSamples)), 0.03f);
}

TEST(Random, SharedIsOneInstanceThatCanBeReseeded) {
    EXPECT_EQ(&Random::Shared(), &Random::Shared());
    // The shared generator keeps its state between tests, so it is seeded before anything is
    // compared.
    Random::Shared().Seed(99);
    Random local(99);
    EXPECT_EQ(Draw(Random::Shared(), 8), Draw(local, 8));
}

} // namespace
