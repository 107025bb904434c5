// The off-screen pointer's geometry: where the arrow sits and how it turns between hovering on the
// target and sitting on the border, and the segment functions under it.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "core/IIntentionSource.h"
#include "platform/base/Errors.h"
#include "platform/camera/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"
#include "platform/testing/TestWorld.h"
#include "presentation/IntentionSourcePointer.h"
#include "presentation/PointerBehaviour.h"
#include "presentation/PointerMovement.h"
#include "presentation/PointerRotation.h"
#include "presentation/RectTransformExtensions.h"
#include "presentation/VectorsIntersection.h"

using namespace Source::UI::EnemyPointersUI;
using Source::Common::Math::VectorsIntersection;

namespace {

float ZAngle(const engine::Transform& t) {
    const glm::vec3 r = t.localRotation() * glm::vec3(1, 0, 0);
    return glm::degrees(std::atan2(r.y, r.x));
}

// A 1000 x 800 screen canvas with the boundary rectangle 100 px in from each edge and the arrow.
class PointerGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* root = world.Make("Canvas");
        canvas = root->AddComponent<engine::ui::Canvas>();
        canvas->SetScreenSize({1000, 800});
        canvas->SetReferenceResolution({1000, 800});
        boundaries = world.Make("Boundaries", root)->AddComponent<engine::ui::Rect>();
        boundaries->SetAnchorMin({0, 0});
        boundaries->SetAnchorMax({1, 1});
        boundaries->SetSizeDelta({-200, -200});
        arrow = world.Make("Arrow", root)->AddComponent<engine::ui::Rect>();
    }
    engine::testing::TestWorld world;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Rect* boundaries = nullptr;
    engine::ui::Rect* arrow = nullptr;
};

} // namespace

TEST(VectorsIntersection, SegmentsMeetCrossingOrTouchingButNeverWhenParallel) {
    struct Case {
        glm::vec2 a1, a2, b1, b2;
        bool meet;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},   // a cross
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},   // touching at an end point: a corner counts
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},  // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},  // collinear overlap: parallel too
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, false},  // the lines cross beyond the segments
    };
    for (const Case& c : cases)
        EXPECT_EQ(VectorsIntersection::AreSegmentsIntersecting(c.a1, c.a2, c.b1, c.b2), c.meet)
            << c.a1.x << "," << c.a1.y << " " << c.b1.x << "," << c.b1.y;
    const glm::vec2 p = VectorsIntersection::GetLinesIntersectionPoint({0, 0}, {2, 2}, {0, 2}, {2, 0});
    EXPECT_NEAR(p.x, 1.f, 1e-5f);
    EXPECT_NEAR(p.y, 1.f, 1e-5f);
    EXPECT_THROW(VectorsIntersection::GetLinesIntersectionPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}),
                 engine::InvalidOperationException);
}

TEST_F(PointerGeometry, TheBorderIsFourSegmentsFromTheBottomLeftCornerRound) {
    const auto segments = RectTransformExtensions::GetSegments(*boundaries);
    EXPECT_EQ(segments[0].from, glm::vec2(100, 100));
    EXPECT_EQ(segments[1].from, glm::vec2(100, 700));
    EXPECT_EQ(segments[2].from, glm::vec2(900, 700));
    EXPECT_EQ(segments[3].from, glm::vec2(900, 100));
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(segments[i].to, segments[(i + 1) % 4].from);
}

TEST_F(PointerGeometry, TheBlendPlacesAndTurnsTheArrowBetweenTheTargetAndTheBorderCrossing) {
    OnScreenPointer onScreen(*arrow);
    OnBoundariesPointer onBorder(*arrow, *boundaries);
    BlendPointer movement(*arrow, onScreen, onBorder);
    FixedPointerRotation down(arrow->transform(), glm::angleAxis(glm::radians(-90.f), glm::vec3(0, 0, 1)));
    PointerDirectRotation along(arrow->transform());
    BlendRotation rotation(arrow->transform(), down, along);
    const glm::vec3 from(500, 400, 0);
    struct Case {
        const char* what;
        glm::vec3 target;
        float blend;
        glm::vec2 at;
        float angle;
    };
    const Case cases[] = {
        // Off screen to the right: the border crossing is at x = 900, the line is level.
        {"on the target, pointing down", {1100, 400, 0}, 0.f, {1100, 400}, -90.f},
        {"halfway, half-turned", {1100, 400, 0}, 0.5f, {1000, 400}, -45.f},
        {"on the border, along the line", {1100, 400, 0}, 1.f, {900, 400}, 0.f},
        // Inside the rectangle there is no crossing: the arrow stays on the target, turned as blended.
        {"inside, far", {850, 400, 0}, 1.f, {850, 400}, 0.f},
        // Through the corner (900, 700): both borders meet it there.
        {"through a corner", {1300, 1000, 0}, 1.f, {900, 700}, 36.87f},
    };
    for (const Case& c : cases) {
        movement.SetBlendValue(c.blend);
        rotation.SetBlendValue(c.blend);
        rotation.RotateToDirection(c.target - from);
        EXPECT_TRUE(movement.TryMove(c.target, from)) << c.what;
        EXPECT_NEAR(arrow->ScreenPosition().x, c.at.x, 0.5f) << c.what;
        EXPECT_NEAR(arrow->ScreenPosition().y, c.at.y, 0.5f) << c.what;
        EXPECT_NEAR(ZAngle(arrow->transform()), c.angle, 0.5f) << c.what;
    }
    EXPECT_FALSE(onBorder.TryMove({850, 400, 0}, from)) << "no crossing, no move";
}

namespace {

class Source : public engine::Component, public IIntentionSource {};

// Seen from straight above by an orthographic camera, 12.5 units across the 1000 px view: a
// quarter of the view is 3.125 units, and the player stands in the middle of the screen.
class PointedLevel : public PointerGeometry {
protected:
    void SetUp() override {
        PointerGeometry::SetUp();
        engine::SceneObject* eye = world.Make("MainCamera");
        eye->SetTag(engine::Camera::kMainTag);
        eye->transform().SetPosition({0, 10, 0});
        eye->transform().SetLocalEulerAngles({90, 0, 0});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.f);
        camera->SetViewportSize({1000, 800});
        player = world.Make("Player");
        target = world.Make("Target");
        arrowBehaviour = arrow->object().AddComponent<PointerBehaviour>();
        source = world.Make("Source")->AddComponent<Source>();
        auto* pointer = canvas->object().AddComponent<IntentionSourcePointer>();
        pointer->Configure(source, target, boundaries, player);
        // Its arrows are collected when it wakes: the one added before it.
        world.Step();
    }
    engine::SceneObject* player = nullptr;
    engine::SceneObject* target = nullptr;
    PointerBehaviour* arrowBehaviour = nullptr;
    Source* source = nullptr;
};

} // namespace

TEST_F(PointedLevel, TheArrowHoversOnANearTargetPointingDownAndIsHalfwayToTheBorderAtHalfTheView) {
    ASSERT_FALSE(arrow->object().activeSelf()) << "hidden until the source calls";
    source->IntentionUpdated.Raise(IntentionType::Available);
    const struct {
        float d; // viewport units between the player and the target
        glm::vec2 at;
        float angle;
    } cases[] = {{0.25f, {750, 400}, -90.f}, {0.5f, {950, 400}, -45.f}, {0.7f, {900, 400}, 0.f}};
    for (const auto& c : cases) {
        target->transform().SetPosition({c.d * 12.5f, 0, 0});
        world.Step();
        EXPECT_TRUE(arrow->object().activeSelf());
        EXPECT_NEAR(arrow->ScreenPosition().x, c.at.x, 1.f) << c.d;
        EXPECT_NEAR(arrow->ScreenPosition().y, c.at.y, 1.f) << c.d;
        EXPECT_NEAR(ZAngle(arrow->transform()), c.angle, 1.f) << c.d;
    }
    source->IntentionUpdated.Raise(IntentionType::NullIntention);
    const glm::vec2 left = arrow->ScreenPosition();
    target->transform().SetPosition({1, 0, 0});
    world.Step();
    EXPECT_FALSE(arrow->object().activeSelf()) << "NullIntention hides the arrow";
    EXPECT_EQ(arrow->ScreenPosition(), left) << "and stops placing it";
}
