// The view of the real level with every area bought: wherever the player can stand - on the
// navigation mesh of the shop, the graveyard with its north field and the crematorium - the shot of
// his location keeps him within the middle half of a 1280x720 screen.
#include "PlayedLevel.h"

#include <string>

#include "platform/camera/Camera.h"
#include "player/PlayerCurrentLocation.h"

namespace {

class CameraBounds : public PlayedLevel {
protected:
    void BeforeLoad() override {
        for (const char* guid : {"BuyGraveyard", "BuyCrematorium", "BuyNorthField"})
            world->store().SetString(guid, R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 0}})");
    }
};

struct Area {
    Location location;
    float west, east; // the location's stretch along x; the level runs south to north across all
};

TEST_F(CameraBounds, KeepThePlayerInTheMiddleHalfOfTheScreenWhereverHeCanStand) {
    world->RunFor(4.f); // the north field's ground joins the mesh
    auto* tracker = player->GetComponent<PlayerCurrentLocation>();
    ASSERT_NE(tracker, nullptr);
    const glm::vec2 screen(1280.f, 720.f);
    const Area areas[] = {{Location::Shop, -15.5f, 14.7f},
                          {Location::Graveyard, 15.3f, 35.5f},
                          {Location::Crematorium, -31.5f, -15.3f}};
    for (const Area& area : areas) {
        SCOPED_TRACE(static_cast<int>(area.location));
        // As the border between two locations does when he crosses it; then the blend to the
        // location's shot runs out.
        if (tracker->CanTransit(area.location)) tracker->Transit(area.location);
        int points = 0;
        for (float x = area.west; x <= area.east; x += 1.f)
            for (float z = -13.f; z <= 25.f; z += 1.f) {
                const auto on = world->navigation().SamplePosition({x, 0.f, z}, 0.2f);
                if (!on || glm::distance(glm::vec2(on->x, on->z), glm::vec2(x, z)) > 0.2f) continue;
                player->transform().SetPosition(*on);
                world->RunFor(points == 0 ? 2.5f : 0.05f);
                engine::Camera* camera = engine::Camera::Main();
                ASSERT_NE(camera, nullptr);
                camera->SetViewportSize(screen);
                const glm::vec3 at = camera->WorldToScreenPoint(PlayerAt() + glm::vec3(0.f, 0.9f, 0.f));
                ++points;
                EXPECT_TRUE(at.x >= screen.x * 0.25f && at.x <= screen.x * 0.75f && at.y >= screen.y * 0.25f &&
                            at.y <= screen.y * 0.75f && at.z > 0.f)
                    << "standing at (" << x << ", " << z << ") he shows at (" << at.x << ", " << at.y << ")";
            }
        EXPECT_GT(points, 100) << "the area's walkable ground was sampled";
    }
}

} // namespace
