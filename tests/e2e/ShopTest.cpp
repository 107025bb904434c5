// The shop menu end to end on the real level: the player walks onto the shop's rug through the
// input layer, the menu opens, a click buys a level of walking speed - the money goes, he walks
// faster, and the level is there again after a restart - and an assistant hired in the menu's
// other tab walks the yard.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ShopTestSupport.h"
#include "assistants/Assistant.h"
#include "player/PlayerMovement.h"
#include "shop/MenuView.h"

namespace {

class ShopEndToEnd : public PointedLevel {
protected:
    void BeforeLoad() override {
        for (const auto& [key, value] : carried) world->store().SetInt(key, value);
    }
    // The game quits and starts again with what it had saved of the upgrades.
    void Restart() {
        carried["PlayerSpeedRateGUID"] = world->store().GetInt("PlayerSpeedRateGUID", -1);
        world.reset();
        resources.reset();
        SetUp();
    }
    MenuView* Menu() const { return world->scene().Find("ShopMenu")->GetComponent<MenuView>(); }
    // Metres walked in one second of holding D, from a standstill on open floor.
    float StrideOfASecond() {
        const glm::vec3 from = PlayerAt();
        Hold(engine::Key::D, true);
        world->RunFor(1.f);
        Hold(engine::Key::D, false);
        world->RunFor(0.3f);
        return glm::distance(PlayerAt(), from);
    }

    std::map<std::string, int32_t> carried;
};

TEST_F(ShopEndToEnd, StandingOnTheRugOpensTheMenuWhereAClickBuysSpeedThatOutlivesARestart) {
    world->RunFor(1.f);
    const float before = StrideOfASecond();
    const glm::vec3 rug = At("Shop/WorldShopArea");
    ASSERT_TRUE(WalkTo(rug, 0.3f, 30.f));
    ASSERT_TRUE(world->RunUntil([&] { return Menu()->object().activeSelf(); }, 2.f)) << "the menu opens on the rug";

    wallet->AddMoney(320);
    Tap(*ButtonAt("ShopMenu/Window/Pages/Upgrades/Content/PlayerSpeed/Buy"));
    EXPECT_EQ(wallet->Value(), 20) << "level 1 costs 300";
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerMovement>()->SpeedRate(), 1.1f);
    Tap(*Menu()->CloseButton());
    ASSERT_FALSE(Menu()->object().activeSelf());
    ASSERT_TRUE(WalkTo(glm::vec3(0.f, 0.f, -4.5f), 0.3f, 30.f)) << "back on open floor";
    const float after = StrideOfASecond();
    EXPECT_NEAR(after / before, 1.1f, 0.03f) << "walked " << before << " m, then " << after << " m";

    Restart();
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerMovement>()->SpeedRate(), 1.1f) << "the level is loaded again";
}

TEST_F(ShopEndToEnd, AnAssistantHiredInTheMenuAppearsInTheYard) {
    world->RunFor(1.f);
    Menu()->object().SetActive(true);
    world->Step();
    Tap(*ButtonAt("ShopMenu/Window/Tabs/Assistants"));
    world->Step(); // the rows are made as the tab shows
    engine::SceneObject* content = world->scene().Find("ShopMenu/Window/Pages/Assistants/Content");
    ASSERT_EQ(content->children().size(), 4u) << "a row per assistant of the catalogue";
    engine::SceneObject* carrier = content->children().front();
    wallet->AddMoney(250);
    Tap(*carrier->Find("Buy")->GetComponent<engine::ui::Button>());
    EXPECT_EQ(wallet->Value(), 0);
    EXPECT_FALSE(carrier->Find("Buy")->activeSelf());
    EXPECT_TRUE(carrier->Find("Check")->activeSelf()) << "the row shows the hire";
    const auto assistants = world->scene().FindAllOfType<Assistant>();
    ASSERT_EQ(assistants.size(), 1u) << "spawned at once";
    world->RunFor(3.f);
    const glm::vec3 at = At(&assistants[0]->object());
    EXPECT_GT(at.x, 15.f) << "in the graveyard's yard";
    EXPECT_NEAR(at.y, 0.f, 0.1f);
}

} // namespace
