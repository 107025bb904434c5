// What each kind of tween does to its target: end values, rotation modes, loops, punch, shake,
// jumps and the number tweens.
#include <algorithm>
#include <limits>
#include <vector>

#include "TweenTestSupport.h"

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Transform;
using engine::TweenHandle;
using engine::Tweens;
using tweentest::ExpectNear;

namespace {

class TweenKinds : public tweentest::TweenWorld {};

// A target that is not a Transform: the tween reaches the number only through the getter and
// setter it is given.
class Faded : public engine::Component {
public:
    float alpha = 1.f;
};

// Rotations are compared by where they send the x axis, so angles that mean the same orientation,
// such as 270 and -90, compare equal.
glm::vec3 Turned(float zDegrees) { return Transform::FromEuler({0, 0, zDegrees}) * glm::vec3(1, 0, 0); }

TEST_F(TweenKinds, EveryTransformTweenEndsAtItsTarget) {
    // Under a moved, turned and scaled parent, so world and local ends differ.
    auto& parent = MakeObject("Parent");
    // With this parent the world point {1, 2, 3} is the local point {-1.5, 1, -4.5}, so a tween
    // that mixed up the two spaces would miss its check.
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(glm::vec3(2));
    const struct {
        const char* name;
        std::function<TweenHandle(Transform&)> make;
        std::function<void(Transform&)> check;
    } cases[] = {
        {"Move", [](Transform& t) { return Tweens::Move(t, {1, 2, 3}, 0.5f); },
         [](Transform& t) { ExpectNear(t.position(), {1, 2, 3}); }},
        {"LocalMove", [](Transform& t) { return Tweens::LocalMove(t, {1, 2, 3}, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 3)); }},
        {"LocalRotate", [](Transform& t) { return Tweens::LocalRotate(t, {0, 90, 0}, 0.5f); },
         [](Transform& t) { ExpectNear(t.localRotation() * glm::vec3(0, 0, 1), {1, 0, 0}); }},
        {"LocalRotate beyond 360",
         [](Transform& t) { return Tweens::LocalRotate(t, {0, 450, 0}, 0.5f, RotateMode::FastBeyond360); },
         [](Transform& t) { ExpectNear(t.localRotation() * glm::vec3(0, 0, 1), {1, 0, 0}); }},
        {"LocalRotateQuaternion",
         [](Transform& t) {
             return Tweens::LocalRotateQuaternion(t, glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)), 0.5f);
         },
         [](Transform& t) { ExpectNear(t.localRotation() * glm::vec3(0, 1, 0), {0, 0, 1}); }},
        {"Rotate", [](Transform& t) { return Tweens::Rotate(t, {0, 180, 0}, 0.5f); },
         [](Transform& t) { ExpectNear(t.forward(), {0, 0, -1}); }},
        {"LookAt", [](Transform& t) { return Tweens::LookAt(t, {13, 0, 4}, 0.5f); },
         [](Transform& t) { ExpectNear(t.forward(), {0.6f, 0, 0.8f}); }},
        {"Scale", [](Transform& t) { return Tweens::Scale(t, {1, 2, 3}, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), glm::vec3(1, 2, 3)); }},
        {"Scale uniform", [](Transform& t) { return Tweens::Scale(t, 4.f, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localScale(), glm::vec3(4)); }},
        {"LocalJump", [](Transform& t) { return Tweens::LocalJump(t, {1, 0, 1}, 2.f, 3, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.localPosition(), glm::vec3(1, 0, 1)); }},
        {"Jump", [](Transform& t) { return Tweens::Jump(t, {0, 0, 0}, 2.f, 1, 0.5f); },
         [](Transform& t) { ExpectNear(t.position(), {0, 0, 0}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make(c.name);
        // Without keepWorld the child starts at the parent's position, {10, 0, 0}. The LookAt case
        // depends on that: towards {13, 0, 4} the direction is (3, 0, 4), of length 5, so forward
        // is {0.6, 0, 0.8}.
        t.SetParent(&parent.transform(), /*keepWorld=*/false);
        TweenHandle h = c.make(t);
        // Half a second is 30 frames of 1/60 s, so the tween has to finish on the 30th frame
        // despite the rounding in the summed frame times.
        Seconds(0.5f);
        c.check(t);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenKinds, FastRotationTakesTheShortWayBeyond360TurnsTheAnglesThemselves) {
    // Fast sees 270 as -90 and is at -45 halfway, and sees 360 as no turn at all. FastBeyond360
    // interpolates the angle itself, so halfway it is at 135 or 180.
    const struct {
        RotateMode mode;
        float endZ;
        float halfwayZ;
    } cases[] = {
        {RotateMode::Fast, 270.f, -45.f},
        {RotateMode::Fast, 360.f, 0.f},
        {RotateMode::FastBeyond360, 270.f, 135.f},
        {RotateMode::FastBeyond360, 360.f, 180.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endZ);
        Transform& t = Make();
        // Linear makes half the time half the angle; the default ease would already be three
        // quarters of the way.
        Tweens::LocalRotate(t, {0, 0, c.endZ}, 1.f, c.mode).SetEase(Ease::Linear);
        Seconds(0.5f);
        ExpectNear(t.localRotation() * glm::vec3(1, 0, 0), Turned(c.halfwayZ));
    }
}

TEST_F(TweenKinds, LoopsRestartGoBackAndForthOrBuildOnEachOther) {
    // Each loop lasts 0.5 s, so after 0.6 s the second one is 20 percent done, which is 2 of the
    // 10 units. Restart shows 2, Yoyo comes back from 10 to 8, and Incremental adds to the first
    // loop's end and shows 12.
    const struct {
        LoopType type;
        float secondLoopX; // 0.1 s into the second loop
        float endX;
    } cases[] = {
        {LoopType::Restart, 2.f, 10.f},
        {LoopType::Yoyo, 8.f, 0.f},
        {LoopType::Incremental, 12.f, 20.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform& t = Make();
        int completes = 0;
        TweenHandle h = Tweens::LocalMove(t, {10, 0, 0}, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetLoops(2, c.type)
                            .OnComplete([&] { ++completes; });
        // Duration spans all the loops: 2 * 0.5 s.
        EXPECT_EQ(h.Duration(), 1.f);
        Seconds(0.6f);
        EXPECT_NEAR(t.localPosition().x, c.secondLoopX, 1e-3f);
        // OnComplete belongs to the whole tween, so the end of the first loop must not fire it.
        EXPECT_EQ(completes, 0);
        Seconds(0.4f);
        EXPECT_EQ(t.localPosition().x, c.endX);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenKinds, AnEndlessSpinnerKeepsTurningPast360) {
    // A full turn ends in the orientation it began with, so starting over and building on the last
    // loop must look the same.
    for (LoopType type : {LoopType::Incremental, LoopType::Restart}) {
        SCOPED_TRACE(static_cast<int>(type));
        Transform& t = Make("Spinner");
        TweenHandle h = Tweens::LocalRotate(t, {0, 0, 360}, 1.f, RotateMode::FastBeyond360)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, type);
        Seconds(0.25f);
        ExpectNear(t.localRotation() * glm::vec3(1, 0, 0), Turned(90));
        Seconds(1.f);
        ExpectNear(t.localRotation() * glm::vec3(1, 0, 0), Turned(90));
        // The total is now 0.25 + 1 + 1.25 = 2.5 turns, which leaves the spinner at 180 degrees.
        Seconds(1.25f);
        ExpectNear(t.localRotation() * glm::vec3(1, 0, 0), Turned(180));
        EXPECT_TRUE(h.IsPlaying());
        EXPECT_NEAR(h.Elapsed(), 2.5f, 1e-3f);
        EXPECT_EQ(h.Duration(), std::numeric_limits<float>::infinity());
        // An endless tween does not finish by itself, so it is ended here before the next pass.
        h.Kill();
    }
}

TEST_F(TweenKinds, PunchAndShakeSwingAroundTheStartAndEndExactlyOnIt) {
    const glm::vec3 startScale(2.f);
    const glm::vec3 startPosition(1, 2, 3);
    // The reach of the share case follows from the start scale: 20 percent of 2 is 0.4.
    const struct {
        const char* name;
        bool onScale;
        std::function<TweenHandle(Transform&)> make;
        glm::vec3 reach; // furthest allowed offset per axis
        bool fades;
        float backSwing; // punch: how far the far side reaches along x (the elasticity); 0: not a punch
    } cases[] = {
        {"punch", true, [](Transform& t) { return Tweens::PunchScale(t, glm::vec3(0.5f), 1.f); }, glm::vec3(0.5f), true,
         1.f},
        {"punch one axis, soft", true, [](Transform& t) { return Tweens::PunchScale(t, {0.5f, 0, 0}, 1.f, 6, 0.5f); },
         {0.5f, 0, 0}, true, 0.5f},
        {"shake scale", true, [](Transform& t) { return Tweens::ShakeScale(t, 1.f, 0.3f); }, glm::vec3(0.3f), true, 0.f},
        {"shake scale per axis", true, [](Transform& t) { return Tweens::ShakeScale(t, 1.f, {0.3f, 0, 0.1f}); },
         {0.3f, 0, 0.1f}, true, 0.f},
        {"shake scale by a share of the size", true,
         [](Transform& t) { return Tweens::ShakeScaleBySize(t, 1.f, 20.f); }, glm::vec3(0.4f), true, 0.f},
        {"shake position", false, [](Transform& t) { return Tweens::ShakePosition(t, 1.f, 0.4f, 20, 180); },
         glm::vec3(0.4f), true, 0.f},
        {"shake position, no fade", false,
         [](Transform& t) { return Tweens::ShakePosition(t, 1.f, 0.4f, 10, 90, false); }, glm::vec3(0.4f), false, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make(c.name);
        t.SetLocalScale(startScale);
        t.SetLocalPosition(startPosition);
        const glm::vec3 start = c.onScale ? startScale : startPosition;
        TweenHandle h = c.make(t);
        // early is the largest offset in the first 15 frames and late the largest in frames 46 to
        // 59, just before the end. Their ratio shows whether the swing fades.
        float early = 0.f, late = 0.f, lowestX = 0.f;
        for (int frame = 1; frame <= 60; ++frame) {
            Frames(1);
            const glm::vec3 offset = (c.onScale ? t.localScale() : t.localPosition()) - start;
            // The limit holds per axis, so an axis with a reach of 0 has to stay still.
            for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), c.reach[axis] + 1e-5f);
            lowestX = std::min(lowestX, offset.x);
            if (frame <= 15) early = std::max(early, glm::length(offset));
            if (frame > 45 && frame < 60) late = std::max(late, glm::length(offset));
        }
        // Without a lower limit a tween that never moved its target would pass the range checks.
        EXPECT_GT(early, 0.3f * glm::length(c.reach));
        if (c.fades) {
            EXPECT_LT(late, 0.5f * early);
        }
        if (c.backSwing > 0.f) {
            // The far swing is bounded on both sides. For the soft punch, with a reach of 0.5 and
            // an elasticity of 0.5, the lowest x must lie between -0.25 and -0.15.
            EXPECT_GE(lowestX, -c.backSwing * c.reach.x - 1e-5f);
            EXPECT_LE(lowestX, -0.6f * c.backSwing * c.reach.x);
        }
        // Compared exactly: a small remainder would add up when an effect is played again and
        // again on one object.
        EXPECT_EQ(c.onScale ? t.localScale() : t.localPosition(), start);
        // The property that was not tweened must be untouched.
        EXPECT_EQ(c.onScale ? t.localPosition() : t.localScale(), c.onScale ? startPosition : startScale);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenKinds, AShakeBySizeRefusesAShareThatCouldTurnTheScaleInsideOut) {
    Transform& t = Make();
    // At 100 percent the offset can equal the size and bring the scale to zero, and beyond that it
    // changes sign. NaN is listed because each ordered comparison with it is false, so a plain
    // test for too small or too large lets it through.
    for (float percent : {100.f, 250.f, -1.f, std::nanf("")}) {
        EXPECT_THROW(Tweens::ShakeScaleBySize(t, 1.f, percent), engine::ArgumentOutOfRangeException) << percent;
    }
    // The refusal comes before anything is registered, so no half-made tween stays behind.
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenKinds, AJumpHopsToItsPowerAndLandsOnTheEnd) {
    // Only the base track follows the ease; the hop runs on plain time. In the first row the
    // default ease has covered 3/4 of the ground, x = 3, while the hop is at its peak of 3. In the
    // second row the base has risen to 1, so y is 1 + 3 = 4. With two jumps each hop takes half
    // the time, so 0.25 s is the peak of the first.
    const struct {
        int jumps;
        float endY;
        Ease ease;
        float at;
        glm::vec3 expected;
    } cases[] = {
        {1, 0.f, engine::kDefaultEase, 0.5f, {3.f, 3.f, 1.5f}}, // ground track eased (3/4 of the way)
        {1, 2.f, Ease::Linear, 0.5f, {2.f, 4.f, 1.f}},          // hop on top of a rising base
        {2, 0.f, Ease::Linear, 0.25f, {1.f, 3.f, 0.5f}},
        {2, 0.f, Ease::Linear, 0.5f, {2.f, 0.f, 1.f}},          // touching down between hops
    };
    for (const auto& c : cases) {
        Transform& t = Make();
        const glm::vec3 end(4.f, c.endY, 2.f);
        TweenHandle h = Tweens::LocalJump(t, end, 3.f, c.jumps, 1.f).SetEase(c.ease);
        Seconds(c.at);
        ExpectNear(t.localPosition(), c.expected);
        // Plays the rest of the one second, whatever the sample time was.
        Seconds(1.f - c.at);
        EXPECT_EQ(t.localPosition(), end);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenKinds, FadeValueAndToDriveNumbersKeyedByTheirTarget) {
    auto* faded = MakeObject("Label").AddComponent<Faded>();
    // Keeps each value the Fade setter receives, to show that the clamp to 0..1 is applied in
    // progress and not just at the end.
    std::vector<float> alphas;
    Tweens::Fade(*faded, [faded] { return faded->alpha; },
                 [&](float a) {
                     faded->alpha = a;
                     alphas.push_back(a);
                 },
                 0.f, 1.f)
        .SetEase(Ease::InBack); // dips below 0 in progress, so the raw alpha would exceed 1
    std::vector<float> values;
    // No target is given, so this tween has no key by which KillAll could find it.
    Tweens::Value(10.f, 100.f, 1.f, [&](float v) { values.push_back(v); });
    float level = 0.f;
    Tweens::To(*faded, [&] { return level; }, [&](float v) { level = v; }, 5.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(*faded));

    Seconds(0.25f);
    level = 3.f; // read as the start when the delay ends
    // Now 0.75 s have passed: 0.5 s of delay and half of the 0.5 s run. From the late start of 3
    // to the end of 5, halfway is 4.
    Seconds(0.5f);
    EXPECT_NEAR(level, 4.f, 1e-3f);
    Seconds(0.25f);
    EXPECT_EQ(faded->alpha, 0.f);
    EXPECT_TRUE(std::all_of(alphas.begin(), alphas.end(), [](float a) { return a >= 0.f && a <= 1.f; }));
    // The first call already carries one frame of progress; the start value itself is not sent to
    // the setter.
    EXPECT_GT(values.front(), 10.f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), 100.f);
    EXPECT_EQ(level, 5.f);

    Tweens::Fade(*faded, [faded] { return faded->alpha; }, [faded](float a) { faded->alpha = a; }, 1.f, 1.f);
    // The last argument ties the value tween to faded, so KillAll finds it together with the Fade.
    // The loose one below has no target and must survive.
    Tweens::Value(0.f, 1.f, 1.f, [](float) {}, faded);
    TweenHandle loose = Tweens::Value(0.f, 1.f, 1.f, [](float) {});
    EXPECT_EQ(Tweens::KillAll(*faded, /*complete=*/true), 2);
    // Killing with complete set brings the Fade to its end value first.
    EXPECT_EQ(faded->alpha, 1.f);
    EXPECT_TRUE(loose.IsActive());
}

} // namespace
