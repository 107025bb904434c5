// The camera rig following the player, the reveal show, and billboards facing the camera.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "player/CameraAnimatorParameters.h"
#include "player/CameraFollow.h"
#include "player/FaceToCamera.h"
#include "player/LevelCameraAnimation.h"
#include "player/LocationCamera.h"
#include "player/PlayerCurrentLocation.h"

using engine::testing::TestWorld;

namespace {

// Checks where the camera rig, the location cameras and the billboards end up after whole frames.
// Most tests wire components by hand through Configure, move a target, a player or the camera,
// step the world and then read transforms or priorities, since following and facing are worked out
// during the frame. Switching input, setting animator triggers and changing location are instead
// checked right after the call, with no step between. Positions are compared per axis within 1e-4
// to allow for float rounding.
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
    // Target plus offset, axis by axis: 3 + 0, 0 + 10, 4 - 8.
    ExpectNear(follow->transform().position(), {3, 10, -4}, "followed");
    // glm takes w first, so this is the identity rotation: following moves the rig and never turns
    // it.
    EXPECT_EQ(follow->transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST(LevelCameraAnimation, ShowsTheItemWithoutInputAndHandsBack) {
    TestWorld world;
    PlayerFixture p(world);
    engine::SceneObject* rig = world.Make("Rig");
    auto* shot = rig->AddComponent<engine::VirtualCamera>();
    auto* animator = rig->AddComponent<engine::Animator>();
    auto* show = rig->AddComponent<LevelCameraAnimation>();
    // The show gets the fixture's input switcher, which is how it can turn the player's joystick
    // and collider off and on below.
    show->Configure(shot, animator, p.swither);
    engine::SceneObject* producer = world.Make("Producer");

    // No frame is stepped in this test, so everything checked has to happen inside LookTo and
    // ResetLook themselves.
    show->LookTo(producer);
    EXPECT_EQ(shot->follow(), producer);
    EXPECT_TRUE(animator->IsTriggerSet(CameraLevel2AnimatorParameters::ShowItem));
    EXPECT_FALSE(p.joystickInput->enabled());
    EXPECT_FALSE(p.collider->enabled());

    show->ResetLook();
    EXPECT_TRUE(animator->IsTriggerSet(CameraLevel2AnimatorParameters::ShowPlayer));
    // Handing back leaves the shot aimed at the producer; only the trigger and the player's input
    // change.
    EXPECT_EQ(shot->follow(), producer);
    EXPECT_TRUE(p.joystickInput->enabled());
    EXPECT_TRUE(p.collider->enabled());
}

TEST(LocationCamera, TheLocationEnteredTakesTheViewAndItsFocusStaysInsideTheLocation) {
    TestWorld world;
    engine::SceneObject* player = world.Make("Player");
    auto* tracker = player->AddComponent<PlayerCurrentLocation>(Location::Shop);
    engine::SceneObject* brainObject = world.Make("MainCamera");
    brainObject->AddComponent<engine::Camera>();
    auto* brain = brainObject->AddComponent<engine::CameraBrain>();
    struct Shot {
        engine::VirtualCamera* camera;
        engine::SceneObject* focus;
    };
    // Builds one location's shot with its own focus object. The bounds are a ground rectangle: the
    // x of min and max limits world x, and their y limits world z.
    auto make = [&](Location location, glm::vec2 min, glm::vec2 max) {
        engine::SceneObject* focus = world.Make("Focus");
        engine::SceneObject* o = world.Make("Shot");
        o->SetActive(false); // wired before it wakes, as level data has it
        auto* camera = o->AddComponent<engine::VirtualCamera>();
        camera->SetFollow(focus);
        camera->SetFollowOffset({0, 10, -8});
        o->AddComponent<LocationCamera>()->Configure(location, tracker, camera, player, focus, min, max);
        o->SetActive(true);
        return Shot{camera, focus};
    };
    const Shot shop = make(Location::Shop, {-5, -5}, {5, 5});
    const Shot graveyard = make(Location::Graveyard, {-5, 20}, {5, 30});
    world.Step();
    // The tracker was created in the Shop, so that shot holds the active priority and the other
    // stays released. The brain picks its camera from these priorities during the step.
    EXPECT_EQ(shop.camera->priority(), LocationCamera::kActivePriority);
    EXPECT_EQ(graveyard.camera->priority(), engine::VirtualCamera::kReleasedPriority);
    EXPECT_EQ(brain->activeVirtualCamera(), shop.camera);

    const struct {
        glm::vec3 player;
        glm::vec3 shopFocus;
    } walk[] = {
        {{2, 0, 3}, {2, 0, 3}},      // inside: over the player
        {{-12, 0, 9}, {-5, 0, 5}},   // beyond the corner: held at it
        {{0, 0.5, -7}, {0, 0.5, -5}}, // height follows the player
    };
    // The second row clamps both axes, x from -12 to -5 and z from 9 to 5. The third clamps only
    // z, from -7 to -5, and passes the height 0.5 through.
    for (const auto& step : walk) {
        player->transform().SetPosition(step.player);
        world.Step();
        ExpectNear(shop.focus->transform().position(), step.shopFocus, "shop focus");
    }

    // Priorities swap inside Transit, before any frame runs, while the brain's choice and the
    // focus need the step that follows.
    tracker->Transit(Location::Graveyard);
    EXPECT_EQ(shop.camera->priority(), engine::VirtualCamera::kReleasedPriority);
    EXPECT_EQ(graveyard.camera->priority(), LocationCamera::kActivePriority);
    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), graveyard.camera);
    // The player still stands at {0, 0.5, -7}, outside the graveyard, so z is held at the near
    // edge, 20, and x and height stay as they are.
    ExpectNear(graveyard.focus->transform().position(), {0, 0.5, 20}, "graveyard focus");

    // A shown shot still wins over the location's.
    engine::VirtualCamera* show = world.Make("Show")->AddComponent<engine::VirtualCamera>();
    // The graveyard shot keeps its active priority, so the brain has to rank the shown one above
    // it.
    show->SetPriority(engine::VirtualCamera::kShownPriority);
    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), show);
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
    // With xRotate the sign copies the camera's pitch of 40 as well as its yaw of 30; without it
    // the pitch stays 0 and only the yaw is taken.
    for (const Case c : {Case{"tilted", true}, Case{"upright", false}}) {
        engine::SceneObject* sign = world.Make(c.what);
        sign->AddComponent<FaceToCamera>()->Configure(c.xRotate);
        world.Step();
        const glm::vec3 e = sign->transform().eulerAngles();
        EXPECT_NEAR(e.y, 30.f, 1e-3f) << c.what;
        EXPECT_NEAR(e.x, c.xRotate ? 40.f : 0.f, 1e-3f) << c.what;
        // The sign's forward equals the camera's own: it lies parallel to the view and does not
        // aim at the camera's position.
        if (c.xRotate) ExpectNear(sign->transform().forward(), cam->transform().forward(), c.what);
    }
}

// A sign only works its turn out again when something it depends on changed: each of them must
// still turn it.
TEST(FaceToCamera, FollowsTheCameraItsParentAndAnyoneTurningIt) {
    TestWorld world;
    engine::SceneObject* cam = world.Make("Main Camera");
    cam->AddComponent<engine::Camera>();
    cam->transform().SetEulerAngles({40, 30, 0});
    engine::SceneObject* holder = world.Make("Holder");
    // Being a child of the holder, the sign would be carried round by the holder's rotation unless
    // it corrected for it.
    engine::SceneObject* sign = world.Make("Sign", holder);
    sign->AddComponent<FaceToCamera>()->Configure(false);
    // Steps one frame, then reads the world-space angles, so a turn of the parent counts too.
    // Pitch must stay 0 because the sign is configured upright.
    auto facing = [&](float yaw, const char* what) {
        world.Step();
        const glm::vec3 e = sign->transform().eulerAngles();
        EXPECT_NEAR(e.y, yaw, 1e-3f) << what;
        EXPECT_NEAR(e.x, 0.f, 1e-3f) << what;
    };
    facing(30.f, "at first");
    cam->transform().SetPosition({5, 8, -3}); // sliding along does not turn it
    facing(30.f, "camera slid");
    cam->transform().SetEulerAngles({40, 75, 0});
    facing(75.f, "camera turned");
    // World yaw has to stay 75 under a parent at 200, so the sign's local yaw must become 75 - 200
    // = -125.
    holder->transform().SetEulerAngles({0, 200, 0});
    facing(75.f, "parent turned");
    // This wipes the local yaw and adds a pitch of 10; the next frame has to undo both although
    // neither camera nor parent moved.
    sign->transform().SetLocalEulerAngles({10, 0, 0});
    facing(75.f, "turned by hand");
}

} // namespace
