// The renderer's headless half: which renderers are drawn, the view's handedness and the shapes'
// geometry. None of it needs a GPU.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rendermodel/CameraView.h"
#include "platform/rendermodel/MeshRenderer.h"
#include "platform/rendermodel/PrimitiveMesh.h"
#include "platform/scene/Transform.h"
#include "platform/world/World.h"

using namespace engine;

namespace {

bool Listed(const MeshRenderer* r) {
    const auto& v = MeshRenderer::Visible();
    return std::find(v.begin(), v.end(), r) != v.end();
}

// Normalised device coordinates of a world point.
glm::vec3 Ndc(const CameraView& view, const glm::vec3& world) {
    const glm::vec4 clip = ProjectionMatrix(view, 16.f / 9.f) * ViewMatrix(view) * glm::vec4(world, 1.f);
    return glm::vec3(clip) / clip.w;
}

TEST(RenderModel, OnlyEnabledRenderersOnActiveObjectsAreDrawn) {
    World world;
    Scene& scene = world.scene();
    auto* shown = scene.CreateObject("Shown")->AddComponent<MeshRenderer>();
    auto* disabled = scene.CreateObject("Disabled")->AddComponent<MeshRenderer>();
    SceneObject* parent = scene.CreateObject("Parent");
    auto* child = scene.CreateObject("Child", parent)->AddComponent<MeshRenderer>();
    auto* doomed = scene.CreateObject("Doomed")->AddComponent<MeshRenderer>();
    world.Step(1.f / 60.f);
    EXPECT_TRUE(Listed(shown) && Listed(disabled) && Listed(child) && Listed(doomed));

    disabled->SetEnabled(false);
    parent->SetActive(false);
    scene.Destroy(&doomed->object());
    world.Step(1.f / 60.f);
    EXPECT_TRUE(Listed(shown));
    EXPECT_FALSE(Listed(disabled));
    EXPECT_FALSE(Listed(child));
    EXPECT_EQ(MeshRenderer::Visible().size(), 1u) << "a destroyed renderer must leave the list";

    parent->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_TRUE(Listed(child) && Listed(disabled));
    world.Shutdown();
    EXPECT_TRUE(MeshRenderer::Visible().empty());
}

TEST(RenderModel, ViewIsNotMirrored) {
    // Behind the player, looking along +z: +x is on the right, +y up, the player in front.
    CameraView view;
    view.position = {0, 0, -10};
    const glm::vec3 right = Ndc(view, {3, 0, 0});
    EXPECT_GT(right.x, 0.f);
    EXPECT_NEAR(right.y, 0.f, 1e-5f);
    EXPECT_GT(Ndc(view, {0, 3, 0}).y, 0.f);
    const glm::vec3 ahead = Ndc(view, {0, 0, 0});
    EXPECT_GT(ahead.z, -1.f);
    EXPECT_LT(ahead.z, 1.f);
    EXPECT_LT(Ndc(view, {0, 0, 5}).z, Ndc(view, {0, 0, 50}).z) << "nearer points get smaller depth";

    // Turned by a yaw of +90 (looking along +x), the camera's right is -z, as the Transform says.
    view.position = {-10, 0, 0};
    view.rotation = Transform::FromEuler({0, 90, 0});
    EXPECT_GT(Ndc(view, {0, 0, -3}).x, 0.f);
    view.orthographicSize = 5.f;
    EXPECT_GT(Ndc(view, {0, 0, -3}).x, 0.f);
}

struct Extent {
    Primitive primitive;
    glm::vec3 half; // half size along x, y, z
};

TEST(RenderModel, PrimitivesHaveStandardSizesAndFaceOutward) {
    const Extent extents[] = {{Primitive::Box, {0.5f, 0.5f, 0.5f}},      {Primitive::Cylinder, {0.5f, 1.f, 0.5f}},
                              {Primitive::Sphere, {0.5f, 0.5f, 0.5f}},   {Primitive::Capsule, {0.5f, 1.f, 0.5f}},
                              {Primitive::Cone, {0.5f, 0.5f, 0.5f}},     {Primitive::Plane, {5.f, 0.f, 5.f}}};
    for (const Extent& e : extents) {
        SCOPED_TRACE(PrimitiveName(e.primitive));
        const MeshData mesh = BuildPrimitiveMesh(e.primitive);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_LE(glm::length(v.position), PrimitiveBoundingRadius(e.primitive) + 1e-4f);
        }
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(hi[a], e.half[a], 1e-4f);
            EXPECT_NEAR(lo[a], -e.half[a], 1e-4f);
        }
        // Every shape is convex and centred on its origin, so an outward triangle's normal (by
        // the counter-clockwise rule) points away from the origin; the plane's points up.
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec3 p0 = mesh.vertices[mesh.indices[i]].position;
            const glm::vec3 p1 = mesh.vertices[mesh.indices[i + 1]].position;
            const glm::vec3 p2 = mesh.vertices[mesh.indices[i + 2]].position;
            const glm::vec3 n = glm::cross(p1 - p0, p2 - p0);
            ASSERT_GT(glm::length(n), 1e-7f) << "degenerate triangle " << i / 3;
            const float outward = e.primitive == Primitive::Plane ? n.y : glm::dot(n, (p0 + p1 + p2) / 3.f);
            ASSERT_GT(outward, 0.f) << "triangle " << i / 3 << " faces inward";
            for (size_t k = 0; k < 3; ++k)
                ASSERT_GT(glm::dot(mesh.vertices[mesh.indices[i + k]].normal, n), 0.f)
                    << "triangle " << i / 3 << " disagrees with its normals";
        }
    }
}

} // namespace

namespace {

// The shapes models are composed from are not all convex (a vase's neck, an arrow, a star), so
// "outward" is what their normals say: each keeps within the unit box, reaches its faces where
// the header says, and winds every triangle the way its vertices' normals point.
TEST(RenderModel, RicherShapesKeepToTheUnitBoxAndWindWithTheirNormals) {
    struct Reach {
        Primitive primitive;
        glm::vec3 hi; // how far it reaches toward +x, +y, +z (and, mirrored, toward -x, -y, -z)
        float loZ;    // except along -z, where some outlines stop short
    };
    const Reach shapes[] = {{Primitive::RoundedBox, {0.5f, 0.5f, 0.5f}, -0.5f},
                            {Primitive::Vase, {0.5f, 0.5f, 0.5f}, -0.5f},
                            {Primitive::Dome, {0.5f, 0.5f, 0.5f}, -0.5f},
                            {Primitive::Arrow, {0.5f, 0.5f, 0.5f}, -0.5f},
                            {Primitive::Star, {0.4755f, 0.5f, 0.5f}, -0.4045f},
                            {Primitive::Coffin, {0.5f, 0.5f, 0.5f}, -0.5f},
                            {Primitive::Arch, {0.5f, 0.5f, 0.5f}, -0.5f},
                            {Primitive::Frame, {0.5f, 0.5f, 0.5f}, -0.5f}};
    for (const Reach& e : shapes) {
        SCOPED_TRACE(PrimitiveName(e.primitive));
        const MeshData mesh = BuildPrimitiveMesh(e.primitive);
        ASSERT_FALSE(mesh.indices.empty());
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_LE(glm::length(v.position), PrimitiveBoundingRadius(e.primitive) + 1e-4f);
        }
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(hi[a], e.hi[a], 1e-3f);
        EXPECT_NEAR(lo.x, -e.hi.x, 1e-3f);
        EXPECT_NEAR(lo.y, -e.hi.y, 1e-3f);
        EXPECT_NEAR(lo.z, e.loZ, 1e-3f);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec3 p0 = mesh.vertices[mesh.indices[i]].position;
            const glm::vec3 n = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - p0,
                                           mesh.vertices[mesh.indices[i + 2]].position - p0);
            ASSERT_GT(glm::length(n), 1e-7f) << "degenerate triangle " << i / 3;
            for (size_t k = 0; k < 3; ++k)
                ASSERT_GT(glm::dot(mesh.vertices[mesh.indices[i + k]].normal, n), 0.f)
                    << "triangle " << i / 3 << " disagrees with its normals";
        }
    }
}

} // namespace
