// The cached world pose against one computed afresh from the local poses up the chain, through
// every kind of change, reparenting and reads interleaved in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/testing/TestWorld.h"

using engine::SceneObject;
using engine::Transform;

namespace {

// The world matrix straight from the locals, with no cache involved.
glm::mat4 Fresh(const Transform& t) {
    // Scale is applied first, then rotation, then translation. The cached matrix has to use the
    // same order, or any node with both a turn and an uneven scale would differ.
    const glm::mat4 local = glm::translate(glm::mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.f), t.localScale());
    return t.parent() ? Fresh(*t.parent()) * local : local;
}
// Built from the local rotations alone instead of being read out of the matrix: an uneven scale
// above a turned child shears the matrix, and no clean rotation can be taken from that.
glm::quat FreshRotation(const Transform& t) {
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
// A plain product per axis that ignores rotation. An arm scale of {2, 2, 2} over a hand scale of
// {1, 0.5, 3} gives {2, 1, 6}, if the other nodes are at 1.
glm::vec3 FreshScale(const Transform& t) {
    return t.parent() ? FreshScale(*t.parent()) * t.localScale() : t.localScale();
}

// Within `eps` relative to the size of the value (deep chains of scales grow and shrink).
void ExpectClose(float actual, float expected, float eps) {
    // The floor of 1 keeps the tolerance absolute for small values. With eps 1e-4, an expected 50
    // allows 0.005, while an expected 0.01 still allows 1e-4.
    EXPECT_NEAR(actual, expected, eps * std::max(1.f, std::abs(expected)));
}

// Compares each cached reading of the world pose with the fresh one. The reads also bring the
// caches of `t` up to date, which the tests use to get a settled state before a change.
void ExpectMatches(const Transform& t, float eps = 1e-4f) {
    const glm::mat4 fresh = Fresh(t);
    const glm::mat4 cached = t.localToWorld();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) ExpectClose(cached[c][r], fresh[c][r], eps);
    const glm::vec3 p = t.position();
    // glm stores matrices by column, so column 3 holds the translation.
    for (int i = 0; i < 3; ++i) ExpectClose(p[i], fresh[3][i], eps);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 for a
    // match.
    EXPECT_NEAR(std::abs(glm::dot(t.rotation(), FreshRotation(t))), 1.f, 1e-4f);
    const glm::vec3 s = t.lossyScale(), fs = FreshScale(t);
    for (int i = 0; i < 3; ++i) ExpectClose(s[i], fs[i], eps);
    const glm::vec3 local{0.3f, -0.2f, 0.7f};
    // Checks that the inverse belongs to the same pose as the matrix. The tolerance is looser
    // because going out and back adds rounding twice.
    const glm::vec3 back = t.InverseTransformPoint(t.TransformPoint(local));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], local[i], 1e-2f);
}

// Four nodes in a line, indexed from the root (0) to the leaf (3). Offset, scale and turn sit on
// different nodes, so the leaf depends on all of them: its local {0, 0, 1} is turned to {1, 0, 0}
// by the hand, doubled by the arm and added to {2, 1, 1}, giving {4, 1, 1}. The pointers are valid
// only while the world lives, and nothing here removes the objects again.
struct Chain {
    explicit Chain(engine::testing::TestWorld& world) {
        SceneObject* parent = nullptr;
        for (const char* name : {"Root", "Arm", "Hand", "Leaf"}) {
            nodes.push_back(world.Make(name, parent));
            parent = nodes.back();
        }
        nodes[0]->transform().SetPosition({2, 0, 1});
        nodes[1]->transform().SetLocalPosition({0, 1, 0});
        nodes[1]->transform().SetLocalScale({2, 2, 2});
        nodes[2]->transform().SetLocalEulerAngles({0, 90, 0});
        nodes[3]->transform().SetLocalPosition({0, 0, 1});
    }
    Transform& operator[](size_t i) { return nodes[i]->transform(); }
    std::vector<SceneObject*> nodes;
};

TEST(TransformCache, EveryKindOfChangeUpTheChainReachesTheLeaf) {
    engine::testing::TestWorld world;
    SceneObject* elsewhere = world.Make("Elsewhere");
    elsewhere->transform().SetPosition({-4, 3, 0});
    elsewhere->transform().SetEulerAngles({0, 0, 30});
    struct Case {
        const char* what;
        std::function<void(Chain&)> change;
    };
    // One row for each way of writing a pose, spread over all four levels. A new setter on
    // Transform needs a row here, since each has to mark the nodes below it as stale.
    const std::vector<Case> cases{
        {"root local position", [](Chain& c) { c[0].SetLocalPosition({5, 1, -2}); }},
        {"arm local rotation", [](Chain& c) { c[1].SetLocalRotation(Transform::FromEuler({10, 20, 30})); }},
        {"hand local scale", [](Chain& c) { c[2].SetLocalScale({1, 0.5f, 3}); }},
        {"arm local Euler angles", [](Chain& c) { c[1].SetLocalEulerAngles({0, 45, 0}); }},
        {"hand world position", [](Chain& c) { c[2].SetPosition({1, 1, 1}); }},
        {"arm world rotation", [](Chain& c) { c[1].SetRotation(Transform::FromEuler({0, 0, 90})); }},
        {"root world Euler angles", [](Chain& c) { c[0].SetEulerAngles({0, 180, 0}); }},
        {"hand rotated", [](Chain& c) { c[2].Rotate({0, 30, 0}); }},
        {"arm translated", [](Chain& c) { c[1].Translate({0, 0, 2}); }},
        {"root looking away", [](Chain& c) { c[0].LookAt({10, 0, 10}); }},
        {"leaf itself", [](Chain& c) { c[3].SetLocalPosition({1, 2, 3}); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Chain chain(world);
        ExpectMatches(chain[3]); // every cache filled before the change
        // Read after the caches are filled, so a rebuild still owed from setting up the chain is
        // not taken for the effect of the change.
        const uint32_t before = chain[3].worldRevision();
        k.change(chain);
        ExpectMatches(chain[3]);
        EXPECT_GT(chain[3].worldRevision(), before);
        // The nodes above the leaf are checked too: a change in the middle must neither disturb
        // its ancestors nor leave itself stale.
        for (size_t i = 0; i < 3; ++i) ExpectMatches(chain[i]);
    }
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "hand moved under another root, keeping its world pose"
                               : "hand moved under another root, keeping its local pose");
        Chain chain(world);
        const glm::vec3 was = chain[3].position();
        chain.nodes[2]->SetParent(elsewhere, keepWorld);
        ExpectMatches(chain[3]);
        if (keepWorld) {
            EXPECT_NEAR(glm::distance(chain[3].position(), was), 0.f, 1e-3f);
        }
        // Taken after ExpectMatches has read the leaf, so the rebuild caused by the move is
        // already counted and the old root's write must add nothing.
        const uint32_t settled = chain[3].worldRevision();
        chain[0].SetPosition({50, 0, 0}); // its old chain no longer moves it
        EXPECT_EQ(chain[3].worldRevision(), settled);
        elsewhere->transform().SetPosition({-4, 4, 0}); // its new one does
        ExpectMatches(chain[3]);
        EXPECT_GT(chain[3].worldRevision(), settled);
        // Detaching with the local pose kept moves the hand in the world, so the leaf has to be
        // marked stale even though there is no new parent.
        chain.nodes[2]->SetParent(nullptr, false);
        ExpectMatches(chain[3]);
    }
}

TEST(TransformCache, TheRevisionMovesOnlyAfterAWriteHereOrAbove) {
    engine::testing::TestWorld world;
    Chain chain(world);
    SceneObject* sibling = world.Make("Sibling", chain.nodes[1]);
    const uint32_t leaf = chain[3].worldRevision();
    const uint32_t side = sibling->transform().worldRevision();
    EXPECT_EQ(chain[3].worldRevision(), leaf); // reading again changes nothing
    chain[2].SetLocalPosition({0, 0.5f, 0});   // the leaf's branch, not the sibling's
    chain[2].SetLocalPosition({0, 0.6f, 0});
    EXPECT_EQ(sibling->transform().worldRevision(), side);
    // Writes only mark the cache; the read rebuilds it. Nobody read the leaf between the two
    // writes, so they cost one step of the revision.
    EXPECT_EQ(chain[3].worldRevision(), leaf + 1); // two writes, one rebuild
    // The arm is above both branches, so this time the sibling has to move as well.
    chain[1].SetLocalScale({3, 3, 3});
    EXPECT_GT(sibling->transform().worldRevision(), side);
    ExpectMatches(sibling->transform());
}

// Writes and reads at random nodes of a random tree, in random order: a cache that stops marking
// too early, or forgets a reparented subtree, shows as a difference from the fresh pose somewhere.
TEST(TransformCache, RandomWritesReadsAndReparentingNeverLeaveAStalePose) {
    engine::testing::TestWorld world;
    // The fixed seed repeats the same sequence on each run with the same standard library, so a
    // reported step number can be reached again.
    std::mt19937 rng(7);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<SceneObject*> nodes{world.Make("N0")};
    // Each parent is picked from the nodes made so far, so the start is one tree under N0, of
    // random depth and without cycles.
    for (int i = 1; i < 40; ++i) nodes.push_back(world.Make("N" + std::to_string(i), nodes[pick(nodes.size())]));
    for (int step = 0; step < 3000; ++step) {
        SceneObject* o = nodes[pick(nodes.size())];
        Transform& t = o->transform();
        // Only one draw in six is a read, so several writes and moves usually pile up on caches
        // that are already stale.
        switch (pick(6)) {
        case 0: t.SetLocalPosition({real(-2, 2), real(-2, 2), real(-2, 2)}); break;
        case 1: t.SetLocalEulerAngles({real(0, 360), real(0, 360), real(0, 360)}); break;
        // Kept near 1 because scales multiply down the chain: forty levels of 1.1 come to about
        // 45, where a wider range would swamp float precision.
        case 2: t.SetLocalScale({real(0.9f, 1.1f), real(0.9f, 1.1f), real(0.9f, 1.1f)}); break;
        case 3: t.SetPosition({real(-5, 5), real(-5, 5), real(-5, 5)}); break;
        case 4: {
            // One move in five makes the node a root. Otherwise the target may be the node itself
            // or one of its descendants.
            SceneObject* to = pick(5) == 0 ? nullptr : nodes[pick(nodes.size())];
            o->SetParent(to, pick(2) == 0); // a cycle is refused and changes nothing
            break;
        }
        default: {
            SCOPED_TRACE("step " + std::to_string(step));
            ExpectMatches(t, 1e-3f);
            // Stops at the first bad step, whose number the trace gives, instead of repeating the
            // same error for the rest of the run.
            if (::testing::Test::HasFailure()) return;
        }
        }
    }
    // Reads every node once more, to catch stale poses that the random reads happened to miss.
    for (SceneObject* o : nodes) ExpectMatches(o->transform(), 1e-3f);
}

} // namespace
