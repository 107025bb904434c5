/*
 * Checks the pose arithmetic of Transform and the tree around it against values worked out by
 * hand. Angles are tested on bare quaternions; parenting, LookAt and sibling order each build a
 * few objects in a fresh TestWorld and read the result back.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/testing/TestWorld.h"

using engine::Transform;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerAnglesRoundTripInZxyOrder) {
    const glm::vec3 cases[] = {{0, 90, 0}, {30, 45, 60}, {350, 10, 200}, {0, 0, 270}, {89, 0, 0}};
    for (const glm::vec3& e : cases) {
        const glm::quat q = Transform::FromEuler(e);
        // Compares a turned vector, not the angles, because different angle triples can describe
        // the same rotation.
        ExpectNear(Transform::FromEuler(Transform::ToEuler(q)) * glm::vec3(0.3f, 0.5f, 0.8f),
                   q * glm::vec3(0.3f, 0.5f, 0.8f));
    }
    // A yaw of 90 degrees turns forward (z) to the right (x).
    ExpectNear(Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(Transform::ToEuler(Transform::FromEuler({0, -90, 0})), {0, 270, 0});
}

TEST(Transform, ParentingKeepsTheWorldPoseByDefault) {
    engine::testing::TestWorld world;
    auto* parent = world.Make("P");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    auto* child = world.Make("C");
    child->transform().SetPosition({10, 0, 4});
    child->SetParent(parent);
    ExpectNear(child->transform().position(), {10, 0, 4});
    ExpectNear(child->transform().lossyScale(), {1, 1, 1});
    // The world offset {0, 0, 4} turned back by the parent's 90 degrees is {-4, 0, 0}, and halved
    // by its scale {-2, 0, 0}.
    ExpectNear(child->transform().localPosition(), {-2, 0, 0});
    parent->transform().SetPosition({0, 0, 0});
    // The parent moved by -10 in x and the child went with it.
    ExpectNear(child->transform().position(), {0, 0, 4});

    auto* other = world.Make("O");
    other->transform().SetLocalPosition({1, 2, 3});
    other->SetParent(parent, /*keepWorld=*/false);
    ExpectNear(other->transform().localPosition(), {1, 2, 3});
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    engine::testing::TestWorld world;
    auto* o = world.Make();
    o->transform().SetPosition({1, 0, 1});
    o->transform().LookAt({1, 0, -5});
    ExpectNear(o->transform().forward(), {0, 0, -1});
    ExpectNear(o->transform().up(), {0, 1, 0});
}

TEST(Transform, SiblingOrderAndPaths) {
    engine::testing::TestWorld world;
    auto* root = world.Make("Root");
    auto* a = world.Make("A", root);
    auto* b = world.Make("B", root);
    world.Make("Leaf", b);
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->children().front(), b);
    // B moved to the front, which pushes A from 0 to 1.
    EXPECT_EQ(a->SiblingIndex(), 1);
    EXPECT_EQ(world.scene().Find("Root/B/Leaf")->Path(), "Root/B/Leaf");
    EXPECT_EQ(root->Find("A/Missing"), nullptr);
}

} // namespace
