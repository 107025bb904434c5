// Rigid bodies: solid colliders block them, gravity drops them, rest means a velocity of zero.
#include "PhysicsFixture.h"

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::ForceMode;
using engine::RigidBody;
using engine::SceneObject;

namespace physics_test {
namespace {

// Drives a body the way a character controller does: a horizontal velocity every physics step,
// gravity left to the simulation.
class Pusher : public engine::Component {
public:
    // Keeps the body's own vertical velocity. Writing a fixed y here would cancel on each physics
    // step what gravity had added, and the body would not fall properly.
    void OnPhysicsTick(float) override {
        auto* body = GetComponent<RigidBody>();
        body->SetVelocity({push.x, body->velocity().y, push.z});
    }
    glm::vec3 push{0.f};
};

class Bodies : public PhysicsFixture {};

TEST_F(Bodies, CapsulePushedAtAWallStopsAtItAndSlidesAlongIt) {
    Floor();
    // 1 m thick around x = 3, and long enough in z that the capsule cannot slide past its end in
    // this time.
    Box("Wall", {3.f, 1.f, 0.f}, {1.f, 2.f, 20.f}); // face at x = 2.5
    SceneObject* player = world.Make("Player");
    // With a height of 2 the capsule's centre stands at y = 1, so it starts 5 cm above the floor
    // and has to settle.
    player->transform().SetPosition({0.f, 1.05f, 0.f});
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.f);
    auto* body = player->AddComponent<RigidBody>();
    // Without this, pushing at the wall could tip the capsule over, and the resting positions
    // below would no longer follow from its radius and height.
    body->SetFreezeRotation(true, true, true);
    player->AddComponent<Pusher>()->push = {3.f, 0.f, 1.f};

    // At 3 m/s the 2 m to the wall take about 0.7 s, so the capsule is pressed against it for more
    // than a second.
    world.RunFor(2.f);

    const glm::vec3 p = player->transform().position();
    // The face is at 2.5 and the radius is 0.5, so the centre stops at 2.
    EXPECT_NEAR(p.x, 2.f, 0.05f) << "the capsule's side rests against the wall's face";
    EXPECT_GT(p.z, 1.f) << "the push along the wall keeps it sliding";
    EXPECT_NEAR(p.y, 1.f, 0.05f) << "standing on the floor";
    EXPECT_NEAR(body->velocity().x, 0.f, 0.05f);
}

TEST_F(Bodies, BoxThrownUpLandsOnTheFloorAndComesToRestWithZeroVelocity) {
    Floor();
    BoxCollider* box = Box("Crate", {0.f, 0.5f, 0.f}, glm::vec3(1.f));
    auto* body = box->object().AddComponent<RigidBody>();
    // VelocityChange sets the launch at 5 m/s whatever the crate's mass.
    body->AddForce({0.f, 5.f, 0.f}, ForceMode::VelocityChange);

    world.RunFor(0.3f);
    // Under ordinary gravity, 0.3 s gives about 0.5 + 1.5 - 0.44 = 1.56 m, well clear of the
    // limit.
    EXPECT_GT(box->transform().position().y, 1.2f) << "the velocity change threw it up";

    world.RunFor(4.f);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(body->IsSleeping());
    // Exactly zero, not merely small: game code may compare a resting body's velocity with zero.
    EXPECT_EQ(body->velocity(), glm::vec3(0.f));
}

// A body with one collider turns about that collider's centre, with several about its object's
// origin; either way its object must land where its shapes say.
class OffsetShapes : public Bodies, public ::testing::WithParamInterface<bool> {};

TEST_P(OffsetShapes, BodyLandsWithItsObjectWhereItsShapesSay) {
    Floor();
    SceneObject* post = world.Make("Post");
    post->transform().SetPosition({1.f, 2.f, 1.f});
    auto* base = post->AddComponent<BoxCollider>();
    base->SetCenter({0.f, 0.5f, 0.f}); // the object's origin is at the bottom of the box
    // The knob's lowest point is 1.25 - 0.25 = 1 above the origin, so it sits on the box's top and
    // never reaches the floor. Its part is to move the body's centre, not the landing height.
    if (GetParam()) {
        auto* knob = post->AddComponent<engine::SphereCollider>();
        knob->SetCenter({0.f, 1.25f, 0.f});
        knob->SetRadius(0.25f);
    }
    auto* body = post->AddComponent<RigidBody>();
    // Guards the setup: the parts must have joined this one body, or the compound case would
    // quietly test the single one.
    ASSERT_EQ(body->colliders().size(), GetParam() ? 2u : 1u);
    world.RunFor(3.f);
    const glm::vec3 p = post->transform().position();
    // The origin is at the box's bottom, so a correct landing puts it at 0. Mixing up the origin
    // with the collider's centre would show as an error of half a metre.
    EXPECT_NEAR(p.y, 0.f, 0.02f);
    EXPECT_NEAR(p.x, 1.f, 0.01f);
    EXPECT_NEAR(p.z, 1.f, 0.01f);
    EXPECT_GT(post->transform().up().y, 0.999f) << "landed flat";
}

INSTANTIATE_TEST_SUITE_P(Physics, OffsetShapes, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("Compound") : std::string("Single");
});

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushesADynamicOne) {
    Floor();
    BoxCollider* crate = Box("Crate", {0.f, 0.5f, 0.f}, glm::vec3(1.f));
    crate->object().AddComponent<RigidBody>();
    BoxCollider* pusher = Box("Dozer", {-2.f, 0.5f, 0.f}, glm::vec3(1.f));
    auto* dozer = pusher->object().AddComponent<RigidBody>();
    // From here on the dozer is moved only through its transform, which the loop shifts before
    // each step.
    dozer->SetKinematic(true);

    for (int i = 0; i < 60; ++i) {
        // Sixty shifts of 1/30 m carry it from -2 to 0. Its front face begins 1 m from the crate,
        // meets it about halfway and ends at 0.5, which puts the crate's centre near 1.
        pusher->transform().Translate({2.f / 60.f, 0.f, 0.f});
        world.Step(0.02f);
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.f, 1e-4f) << "nothing but its transform moves it";
    EXPECT_NEAR(pusher->transform().position().y, 0.5f, 1e-4f) << "gravity does not pull it";
    EXPECT_GT(crate->transform().position().x, 0.9f) << "the crate was shoved ahead of it";
}

TEST_F(Bodies, MovingADynamicBodysTransformTeleportsIt) {
    Floor();
    BoxCollider* crate = Box("Crate", {0.f, 0.5f, 0.f}, glm::vec3(1.f));
    crate->object().AddComponent<RigidBody>();
    // Lets the crate come to rest first, so the move has to work on a body that may no longer be
    // active.
    world.RunFor(3.f);
    crate->transform().SetPosition({5.f, 0.5f, 5.f});
    // Time enough for a stale physics position to pull the crate back, or for leftover speed to
    // carry it away from x = 5, z = 5.
    world.RunFor(0.5f);
    EXPECT_NEAR(crate->transform().position().x, 5.f, 0.01f);
    EXPECT_NEAR(crate->transform().position().z, 5.f, 0.01f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
}

} // namespace
} // namespace physics_test
