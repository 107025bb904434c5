#pragma once
// A world with a current tween manager, stepped at 60 frames a second.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/base/Errors.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/world/World.h"

namespace tweentest {

constexpr float kFrame = 1.f / 60.f;

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class TweenWorld : public ::testing::Test {
protected:
    TweenWorld() : tweens(world.tweens()) {}

    engine::SceneObject& MakeObject(const std::string& name = "Box") { return *world.scene().CreateObject(name); }
    engine::Transform& Make(const std::string& name = "Box") { return MakeObject(name).transform(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

    engine::World world;
    engine::TweenManager& tweens;
};

// Strict error reporting for one test: a reported callback failure makes that frame throw.
struct StrictErrors {
    StrictErrors() { engine::errors::SetStrict(true); }
    ~StrictErrors() {
        engine::errors::TakePendingFailures();
        engine::errors::SetStrict(false);
    }
};

} // namespace tweentest
