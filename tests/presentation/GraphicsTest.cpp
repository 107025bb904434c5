// The sliced bar's clipped mesh and the fade helper.
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/TestWorld.h"
#include "platform/ui/Group.h"
#include "presentation/FadeAnimation.h"
#include "presentation/SlicedFilledImage.h"

namespace {

using Dir = SlicedFilledImage::FillDirection;

// Checks the mesh of a sliced, partly filled image and the way a fade drives a group's alpha. The
// mesh test runs a table of directions and fill amounts through the static GenerateMesh and
// compares the number of quads and the outer bounds, gathered in Bounds. The other two tests use
// components in a test world: one for clamped settings and the revision counter, one for a fade
// that interrupts another.
struct Bounds {
    // Starts inside out, so the first vertex replaces both corners.
    glm::vec2 min{1e9f}, max{-1e9f};
};

TEST(SlicedFilledImage, TheMeshKeepsItsBordersAndIsClippedAtTheFill) {
    const engine::ui::Box rect{{-50.f, -20.f}, {50.f, 20.f}};
    SlicedFilledImage::SpriteSlices sprite;
    sprite.size = {30.f, 30.f};
    // Borders of 10 on a sprite of 30 cut it into a 3 by 3 grid, with texture cuts at 1/3 and 2/3.
    sprite.border = {10.f, 10.f, 10.f, 10.f};
    const struct {
        const char* what;
        Dir direction;
        float fill;
        bool center;
        float multiplier;
        // Half from the left ends at x = 0 and loses the right column: 6 of 9 quads. With
        // multiplier 0.25 the borders grow to 40; two fit the width of 100 but not the height of
        // 40, so the middle row vanishes and 3 by 2 quads stay.
        size_t quads;
        glm::vec2 min, max; // of everything drawn
    } cases[] = {
        {"full", Dir::Right, 1.f, true, 1.f, 9, {-50, -20}, {50, 20}},
        {"no centre", Dir::Right, 1.f, false, 1.f, 8, {-50, -20}, {50, 20}},
        {"half from the left", Dir::Right, 0.5f, true, 1.f, 6, {-50, -20}, {0, 20}},
        {"a quarter from the right", Dir::Left, 0.25f, true, 1.f, 6, {25, -20}, {50, 20}},
        {"a quarter from the bottom", Dir::Up, 0.25f, true, 1.f, 3, {-50, -20}, {50, -10}},
        {"a tenth from the top", Dir::Down, 0.1f, true, 1.f, 3, {-50, 16}, {50, 20}},
        {"empty", Dir::Right, 0.f, true, 1.f, 0, {}, {}},
        {"borders too wide for the height", Dir::Right, 1.f, true, 0.25f, 6, {-50, -20}, {50, 20}},
    };
    // Shared by the cases, so GenerateMesh has to replace the contents and not append to them.
    std::vector<SlicedFilledImage::Vertex> mesh;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SlicedFilledImage::GenerateMesh(rect, sprite, c.direction, c.fill, c.center, c.multiplier, mesh);
        ASSERT_EQ(mesh.size(), c.quads * 4);
        if (mesh.empty()) continue;
        Bounds b;
        for (const auto& v : mesh) {
            b.min = glm::min(b.min, v.position);
            b.max = glm::max(b.max, v.position);
            EXPECT_GE(v.uv.x, 0.f);
            EXPECT_LE(v.uv.x, 1.f);
        }
        EXPECT_NEAR(b.min.x, c.min.x, 1e-4f);
        EXPECT_NEAR(b.min.y, c.min.y, 1e-4f);
        EXPECT_NEAR(b.max.x, c.max.x, 1e-4f);
        EXPECT_NEAR(b.max.y, c.max.y, 1e-4f);
    }

    // The cut through the stretched centre takes the matching share of the centre's texture.
    SlicedFilledImage::GenerateMesh(rect, sprite, Dir::Right, 0.5f, true, 1.f, mesh);
    float uvAtCut = 0.f;
    for (const auto& v : mesh)
        if (v.position.x == 0.f) uvAtCut = v.uv.x;
    EXPECT_NEAR(uvAtCut, 0.5f, 1e-4f); // halfway between 1/3 and 2/3
}

TEST(SlicedFilledImage, SettingsStayInRangeAndEveryChangeAsksForARedraw) {
    engine::testing::TestWorld world;
    auto* image = world.Make("Bar")->AddComponent<SlicedFilledImage>();
    uint32_t seen = image->revision();
    // Moves seen forward as well, so each call reports only what happened since the one before.
    const auto changed = [&] {
        const bool c = image->revision() != seen;
        seen = image->revision();
        return c;
    };
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.f);
    EXPECT_TRUE(changed());
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0.f);
    // This is NaN, which a clamp made of plain comparisons can let through; the amount must still
    // read 0.
    image->SetFillAmount(0.f / 0.f);
    EXPECT_EQ(image->fillAmount(), 0.f);
    image->SetSprite("bar");
    EXPECT_TRUE(changed());
    image->SetOverrideSprite("bar_red");
    EXPECT_EQ(image->activeSprite(), "bar_red");
    image->SetFillCenter(false);
    EXPECT_TRUE(changed());
    image->SetPixelsPerUnitMultiplier(0.f);
    EXPECT_GT(image->pixelsPerUnitMultiplier(), 0.f);
    // Holds one vertex beforehand, so an empty result proves that the call cleared it.
    std::vector<SlicedFilledImage::Vertex> mesh{{}};
    image->GenerateMesh({}, mesh); // without a Rect there is nothing to draw
    EXPECT_TRUE(mesh.empty());
}

TEST(FadeAnimation, ANewFadeCutsTheRunningOneWhereItStands) {
    engine::testing::TestWorld world;
    auto* group = world.Make("Panel")->AddComponent<engine::ui::Group>();
    group->SetAlpha(0.f);
    FadeAnimation fade(group);
    fade.Enable(1.f);
    EXPECT_TRUE(group->interactable());
    world.RunFor(0.5f);
    const float halfway = group->alpha();
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    fade.Disable(1.f);
    EXPECT_FALSE(group->interactable());
    EXPECT_EQ(group->alpha(), halfway); // killed, not completed to 1
    world.RunFor(1.05f);
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_FALSE(fade.IsFading());
}

} // namespace
