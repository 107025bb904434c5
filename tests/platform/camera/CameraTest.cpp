// The lens's projection, the brain's choice of shot and its blends, and trigger-driven shots.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraShots.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/testing/TestWorld.h"

using engine::Camera;
using engine::CameraBrain;
using engine::SceneObject;
using engine::VirtualCamera;
using engine::testing::TestWorld;

namespace {

// Compares axis by axis, so a failure shows which one is off. The tolerance is in the unit of the
// caller: pixels for screen points, world units for positions.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Each pose is checked in both directions: world points go to pixels, and the pixels come back as
// a world point and as a ray. The turned and tilted poses catch a mix-up of axes that a camera
// looking straight ahead would hide.
TEST(Camera, ProjectsToPixelsAndBackFromAnyPose) {
    struct Case {
        const char* what;
        glm::vec3 position, euler;
        bool orthographic;
    };
    const Case cases[] = {
        {"looking ahead", {0, 0, -10}, {0, 0, 0}, false},
        {"raised, tilted down and turned", {3, 5, -2}, {30, 90, 0}, false},
        {"orthographic", {0, 0, -10}, {0, 45, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        SceneObject* o = world.Make("Camera");
        o->transform().SetPosition(c.position);
        o->transform().SetEulerAngles(c.euler);
        auto* cam = o->AddComponent<Camera>();
        // The size is set by hand so that the pixel values are known. The middle of 800 by 600 is
        // (400, 300).
        cam->SetViewportSize({800, 600});
        cam->SetOrthographic(c.orthographic);

        // A point straight ahead lands in the middle of the view whatever the pose or the
        // projection. The z of the result is the distance along the view direction, here the 7
        // units, and it stays in world units in pixel and viewport space alike.
        const glm::vec3 ahead = c.position + o->transform().forward() * 7.f;
        ExpectNear(cam->WorldToScreenPoint(ahead), {400, 300, 7});
        ExpectNear(cam->WorldToViewportPoint(ahead), {0.5f, 0.5f, 7});

        // Points away from the centre: one to the right, one below, and one moved along the world
        // axes, which also changes its depth. A point on the view axis alone would not show a
        // wrong scale or a flipped axis.
        const glm::vec3 points[] = {ahead + o->transform().right() * 1.5f, ahead - o->transform().up() * 2.f,
                                    ahead + glm::vec3(0.3f, 0.7f, -0.2f)};
        for (const glm::vec3& p : points) {
            const glm::vec3 screen = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(screen), p);
            const engine::Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
            // Where the ray starts is left open. The point is projected onto the ray: the dot
            // product is the distance along it, and walking that far from the origin gives the
            // nearest point on the ray. This equals p just when the ray passes through p, and it
            // relies on a direction of length 1.
            const glm::vec3 toPoint = p - ray.origin;
            ExpectNear(ray.origin + ray.direction * glm::dot(toPoint, ray.direction), p); // on the ray
        }
    }
}

// The camera keeps its default lens here, so the edge values also pin down the default field of
// view, which is vertical and 60 degrees.
TEST(Camera, EdgesOfTheViewAndTheMainCamera) {
    TestWorld world;
    SceneObject* o = world.Make("Side");
    o->transform().SetPosition({0, 0, -10});
    auto* side = o->AddComponent<Camera>();
    side->SetViewportSize({800, 600});
    // Half of the 60 degrees is 30, so at a distance of 10 the view reaches 10 * tan(30°), about
    // 5.77 units, above its axis.
    const float halfHeight = 10.f * std::tan(glm::radians(30.f));
    // The upper edge is at y = 600, so screen y grows upwards from the bottom.
    ExpectNear(side->WorldToScreenPoint({0, halfHeight, 0}), {400, 600, 10});
    // The width follows from the aspect ratio: 5.77 * 800 / 600 is about 7.70 units to the right
    // edge at x = 800.
    ExpectNear(side->WorldToScreenPoint({halfHeight * 800.f / 600.f, 0, 0}), {800, 300, 10});
    // The camera stands at z = -10 and looks along +z, so this point is 10 units behind it. The
    // sign of z is how a caller can tell.
    EXPECT_LT(side->WorldToScreenPoint({0, 0, -20}).z, 0.f); // behind

    // With no tagged camera an enabled one without the tag serves as the main camera. The tagged
    // one takes over once it exists and gives way again when it is disabled.
    EXPECT_EQ(Camera::Main(), side);
    SceneObject* m = world.Make("Main");
    m->SetTag(Camera::kMainTag);
    auto* main = m->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), side);
}

// A world with one real camera and its brain, to which the tests add shots. The members are
// initialised in the order they are declared, and each one needs those above it: the rig needs the
// world, and the two components need the rig. Reordering them would use a member before it is set.
class Brain : public ::testing::Test {
protected:
    // The order of calls matters. Shots of equal priority are decided by which was enabled last,
    // and a new shot is enabled when it is made.
    VirtualCamera* Shot(const char* name, glm::vec3 position, int priority) {
        SceneObject* o = world.Make(name);
        o->transform().SetPosition(position);
        auto* v = o->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        return v;
    }
    // The shots of the blend test differ in x alone, so this single number tells how far a blend
    // has come.
    float X() const { return camera->transform().position().x; }

    TestWorld world;
    SceneObject* rig = world.Make("MainCamera");
    Camera* camera = rig->AddComponent<Camera>();
    CameraBrain* brain = rig->AddComponent<CameraBrain>();
};

// The default blend takes two seconds and eases in and out, and the expected positions follow from
// that. One world runs through the whole sequence, so each part starts from the camera position
// and blend that the part before it left.
TEST_F(Brain, HighestPriorityWinsTiesGoToTheLatestAndSwitchesBlendEasedInAndOut) {
    VirtualCamera* a = Shot("A", {0, 0, 0}, 10);
    VirtualCamera* b = Shot("B", {10, 0, 0}, 10);
    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), b); // enabled later
    EXPECT_FLOAT_EQ(X(), 10.f);                 // the first shot is a cut

    a->SetPriority(100);
    world.RunFor(0.5f);
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    EXPECT_TRUE(brain->isBlending());
    // With t = 0.5 / 2 = 0.25 the easing 3t² - 2t³ gives 0.1875 - 0.03125 = 0.15625. The camera
    // has moved from 10 to about 8.44.
    EXPECT_NEAR(X(), 10.f - 10.f * 0.15625f, 1e-3f); // eased: a quarter of the time, 15.6 % of the way
    world.RunFor(0.5f);
    // Halfway through the time the easing is also at one half, so x is 5.
    EXPECT_NEAR(X(), 5.f, 1e-3f);
    world.RunFor(1.f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(X(), 0.f);

    // Interrupted: the next blend starts where the camera is.
    a->SetPriority(0);
    // Half of the two seconds, so the camera is midway from A at 0 to B at 10.
    world.RunFor(1.f);
    EXPECT_NEAR(X(), 5.f, 1e-3f);
    a->SetPriority(100);
    world.RunFor(1.f);
    // The new blend runs from 5 to 0 and is half done, which gives 2.5. Had it started at B's own
    // position, x would be 5 here.
    EXPECT_NEAR(X(), 2.5f, 1e-3f);

    // This comes while a blend is still running. A cut has to drop that blend, so a single step is
    // enough to reach B.
    brain->SetDefaultBlend({engine::CameraBlendStyle::Cut, 0.f});
    // A still has priority 100. B can win with its 10 because a shot on an inactive object does
    // not compete.
    a->object().SetActive(false);
    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    EXPECT_FLOAT_EQ(X(), 10.f);
}

// The shot itself stays at the origin, so a camera found anywhere else was moved by the follow
// target.
TEST_F(Brain, ShotsFollowAndLookAtTheirTargetsWhileTheyLive) {
    SceneObject* player = world.Make("Player");
    player->transform().SetPosition({4, 0, 4});
    VirtualCamera* follow = Shot("Follow", {0, 0, 0}, 10);
    follow->SetFollow(player);
    follow->SetFollowOffset({0, 10, -5});
    follow->SetLookAt(player);
    follow->SetFieldOfView(40.f);
    world.Step();
    // The position is the target plus the offset: (4, 0, 4) + (0, 10, -5). Looking back at the
    // player gives the direction (0, -10, 5).
    ExpectNear(camera->transform().position(), {4, 10, -1});
    ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3(0, -10, 5)));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.f);

    player->transform().SetPosition({6, 0, 4});
    world.Step();
    // The same shot stays active, so the camera moves with its target at once and no blend delays
    // it.
    ExpectNear(camera->transform().position(), {6, 10, -1});

    engine::Destroy(player);
    world.Step();
    world.Step();
    // The shot does not keep its target alive. Once the player is destroyed the reference reads as
    // null, and the camera goes back to the position the shot was given.
    EXPECT_EQ(follow->follow(), nullptr);
    ExpectNear(camera->transform().position(), {0, 0, 0});
}

// The rig is given no animator here. It listens to the one on its own object.
TEST_F(Brain, CameraShotsSwitchOnAnimatorTriggers) {
    SceneObject* shotsObject = world.Make("CameraShots");
    auto* animator = shotsObject->AddComponent<engine::Animator>();
    auto* shots = shotsObject->AddComponent<engine::CameraShots>();
    VirtualCamera* playerCam = Shot("PlayerCam", {0, 0, 0}, 0);
    VirtualCamera* itemCam = Shot("ItemCam", {10, 0, 0}, 0);
    VirtualCamera* mapCam = Shot("MapCam", {20, 0, 0}, 0);
    shots->AddShot("ShowItem", itemCam);
    shots->AddShot("ShowPlayer", playerCam);
    shots->SetDefaultShot("ShowPlayer");
    // With cuts, one step after a switch is enough to read the new active shot.
    brain->SetDefaultBlend({engine::CameraBlendStyle::Cut, 0.f});

    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), playerCam);

    animator->SetTrigger("ShowItem");
    // The priorities change inside SetTrigger, before any step: the new shot gets the default
    // priority and the old one goes to 0. The brain picks this up in the next step.
    EXPECT_EQ(itemCam->priority(), VirtualCamera::kDefaultPriority);
    EXPECT_EQ(playerCam->priority(), 0);
    EXPECT_FALSE(animator->IsTriggerSet("ShowItem")); // consumed by the switch
    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), itemCam);

    animator->SetTrigger("Dance"); // not a shot: nothing moves, the trigger stays for others
    EXPECT_TRUE(animator->IsTriggerSet("Dance"));
    EXPECT_EQ(shots->currentShot(), "ShowItem");

    // Game code's own shot at 100 overrides the rig and hands back to it at 0.
    mapCam->SetPriority(100);
    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), mapCam);
    // The trigger arrives while the map shot is in charge. The rig still moves its own priorities,
    // so the brain finds the player shot on top as soon as the map shot drops to 0.
    animator->SetTrigger("ShowPlayer");
    mapCam->SetPriority(0);
    world.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), playerCam);

    shots->SetEnabled(false); // a rig switched off no longer listens
    animator->SetTrigger("ShowItem");
    // ShowItem is a known shot, so a rig that still listened would have switched to it.
    EXPECT_EQ(shots->currentShot(), "ShowPlayer");
}

} // namespace
