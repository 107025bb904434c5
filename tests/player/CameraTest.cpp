// The camera rig following the player, the reveal show, and billboards facing the camera.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "player/CameraAnimatorParameters.h"
#include "player/CameraFollow.h"
#include "player/FaceToCamera.h"
#include "player/LevelCameraAnimation.h"

using engine::testing::TestWorld;

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(CameraFollow, SitsAtTheOffsetFromItsTargetAfterTheFrame) {
    TestWorld world;
    engine::SceneObject* target = world.Make("Player");
    auto* follow = world.Make("Rig")->AddComponent<CameraFollow>();
    follow->Configure(target, {0, 10, -8});
    target->transform().SetPosition({3, 0, 4});
    world.Step();
    ExpectNear(follow->transform().position(), {3, 10, -4}, "followed");
    EXPECT_EQ(follow->transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST(LevelCameraAnimation, ShowsTheItemWithoutInputAndHandsBack) {
    TestWorld world;
    PlayerFixture p(world);
    engine::SceneObject* rig = world.Make("Rig");
    auto* shot = rig->AddComponent<engine::VirtualCamera>();
    auto* animator = rig->AddComponent<engine::Animator>();
    auto* show = rig->AddComponent<LevelCameraAnimation>();
    show->Configure(shot, animator, p.swither);
    engine::SceneObject* producer = world.Make("Producer");

    show->LookTo(producer);
    EXPECT_EQ(shot->follow(), producer);
    EXPECT_TRUE(animator->IsTriggerSet(CameraLevel2AnimatorParameters::ShowItem));
    EXPECT_FALSE(p.joystickInput->enabled());
    EXPECT_FALSE(p.collider->enabled());

    show->ResetLook();
    EXPECT_TRUE(animator->IsTriggerSet(CameraLevel2AnimatorParameters::ShowPlayer));
    EXPECT_EQ(shot->follow(), producer);
    EXPECT_TRUE(p.joystickInput->enabled());
    EXPECT_TRUE(p.collider->enabled());
}

TEST(FaceToCamera, FacesTheCameraAndOptionallyStaysUpright) {
    TestWorld world;
    engine::SceneObject* cam = world.Make("Main Camera");
    cam->AddComponent<engine::Camera>();
    cam->transform().SetEulerAngles({40, 30, 0}); // looking down and to the side

    struct Case {
        const char* what;
        bool xRotate;
    };
    for (const Case c : {Case{"tilted", true}, Case{"upright", false}}) {
        engine::SceneObject* sign = world.Make(c.what);
        sign->AddComponent<FaceToCamera>()->Configure(c.xRotate);
        world.Step();
        const glm::vec3 e = sign->transform().eulerAngles();
        EXPECT_NEAR(e.y, 30.f, 1e-3f) << c.what;
        EXPECT_NEAR(e.x, c.xRotate ? 40.f : 0.f, 1e-3f) << c.what;
        if (c.xRotate) ExpectNear(sign->transform().forward(), cam->transform().forward(), c.what);
    }
}

} // namespace
