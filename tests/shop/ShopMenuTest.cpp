// The shop menu on the real level: the upgrade presenters pushing stored levels to the player and
// the assistants, the rows' looks and purchases clicked through the pointer, the world shop area's
// wait, and the tabs' underline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../e2e/ShopTestSupport.h"
#include "ai/AIMovement.h"
#include "assistants/Assistant.h"
#include "platform/navigation/NavAgent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "player/JoystickInput.h"
#include "player/PlayerMovement.h"
#include "roster/AssistantsContainer.h"
#include "shop/MenuView.h"
#include "shop/ModificationPresenters.h"
#include "shop/ShopPresenter.h"
#include "shop/TabButtonList.h"

namespace {

constexpr const char* kRows = "ShopMenu/Window/Pages/Upgrades/Content/";

// The tests run on the loaded level and press buttons with Tap. Purchases are read back from the
// wallet, the store, the row's texts and the player or assistants they affect.
class ShopMenu : public PointedLevel {
protected:
    void SetUp() override {
        PointedLevel::SetUp();
        menu = world->scene().Find("ShopMenu")->GetComponent<MenuView>();
        world->RunFor(1.f); // the roster's first spawns, the presenters started
    }

    // A wrong path is reported by name, but the test goes on and gets null, so callers that use
    // the result at once need a path that exists.
    engine::SceneObject* Find(const std::string& path) const {
        engine::SceneObject* o = world->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    engine::ui::Text* TextOf(const std::string& path) const { return Find(path)->GetComponent<engine::ui::Text>(); }
    engine::ui::Button* ButtonOf(const std::string& path) const { return Find(path)->GetComponent<engine::ui::Button>(); }

    void Open() {
        menu->object().SetActive(true);
        world->Step();
    }
    // Empties the wallet and fills it again, leaving out either step when its amount would be
    // zero. The presenters listen to the balance, so the rows may be rendered at zero on the way.
    void SetBalance(int32_t value) {
        if (wallet->Value() > 0) wallet->SpendMoney(wallet->Value());
        if (value > 0) wallet->AddMoney(value);
    }
    // The upgrade presenters share the "Upgrades" object, so the type alone picks one.
    template <class P> P* Presenter() const { return Find("Upgrades")->GetComponent<P>(); }

    MenuView* menu = nullptr;
};

// A player coming back: levels stored by an earlier game.
class ReturningPlayer : public ShopMenu {
protected:
    // Runs before the level loads, because the presenters and the roster read the store as they
    // start. Player speed 5 is one below its last level, 6; assistant speed 7 and capacity 4 are
    // the last rows of their tables.
    void BeforeLoad() override {
        world->store().SetInt("PlayerSpeedRateGUID", 5);
        world->store().SetInt("PlayerStackCapacityModificationGUID", 2);
        world->store().SetInt("AssistantsSpeedRateGUID", 7);
        world->store().SetInt("AssistantsStackCapacityGUID", 4);
        world->store().SetString("AssistantInventory", R"({"_unlockedGuid":["AssistantCarrier"]})");
    }
};

TEST_F(ShopMenu, ANewPlayerGetsRowZeroAndEachRowOffersLevelOneAtItsPrice) {
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerMovement>()->SpeedRate(), 1.0f);
    EXPECT_EQ(stack->Capacity(), 3);
    Open();
    // The prices are those of level 1, compared as the text the row shows.
    const struct {
        const char* row;
        const char* price;
    } rows[] = {{"PlayerSpeed", "300"}, {"PlayerCapacity", "200"}, {"AssistantSpeed", "200"}, {"AssistantCapacity", "200"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const std::string row = std::string(kRows) + r.row;
        EXPECT_EQ(TextOf(row + "/Level/Label")->text(), "Lvl 0");
        EXPECT_EQ(TextOf(row + "/Buy/Price")->text(), r.price);
        EXPECT_TRUE(Find(row + "/Buy")->activeSelf());
        EXPECT_FALSE(Find(row + "/Max")->activeSelf());
        EXPECT_FALSE(ButtonOf(row + "/Buy")->interactable()) << "a new player has no money";
    }
}

TEST_F(ReturningPlayer, StoredLevelsReachThePlayerAndTheAssistantsFromTheStart) {
    // Stored speed level 5 gives 1.4, and stored capacity level 2 gives the 5 checked next.
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerMovement>()->SpeedRate(), 1.4f);
    EXPECT_EQ(stack->Capacity(), 5);
    auto* roster = Find("Assistants/Roster")->GetComponent<AssistantsContainer>();
    ASSERT_EQ(roster->SpawnedGuid().size(), 1u) << "the carrier was spawned while the presenters were on";
    const auto assistants = world->scene().FindAllOfType<Assistant>();
    ASSERT_EQ(assistants.size(), 1u);
    // The carrier's template walks at Speed 4 (the default 5 would give 8.5).
    EXPECT_FLOAT_EQ(assistants[0]->Movement()->Agent()->speed(), assistants[0]->Movement()->Speed * 1.7f)
        << "Speed x the last level's 1.7";
    EXPECT_EQ(assistants[0]->Stack()->Capacity(), 6);
    Open();
    EXPECT_EQ(TextOf(std::string(kRows) + "PlayerCapacity/Buy/Price")->text(), "700");
    EXPECT_EQ(TextOf(std::string(kRows) + "PlayerCapacity/Level/Label")->text(), "Lvl 2");
    EXPECT_FALSE(Find(std::string(kRows) + "AssistantCapacity/Buy")->activeSelf()) << "level 4 is the last";
    EXPECT_TRUE(Find(std::string(kRows) + "AssistantCapacity/Max")->activeSelf());
}

TEST_F(ReturningPlayer, BuyingTheLastLevelWithExactlyItsPriceLeavesNothingAndShowsTheMaxBadge) {
    Open();
    const std::string row = std::string(kRows) + "PlayerSpeed";
    auto* presenter = Presenter<PlayerSpeedModificationPresenter>();
    std::vector<std::string> heard;
    // The handler reads the level at the moment of the call, which is how the test tells whether
    // the event comes before or after the upgrade.
    const auto token = presenter->SubscribeUpgrading([&](std::string_view kind, int32_t price) {
        heard.push_back(std::string(kind) + " " + std::to_string(price) + " at level " +
                        std::to_string(presenter->CurrentModification()->CurrentModificationLevel()));
    });
    // One short of the 1400 that level 6 costs; the single coin added next makes it exact.
    SetBalance(1399);
    EXPECT_FALSE(ButtonOf(row + "/Buy")->interactable());
    wallet->AddMoney(1);
    EXPECT_TRUE(ButtonOf(row + "/Buy")->interactable()) << "rendered again on the balance change";
    Tap(*ButtonOf(row + "/Buy"));
    // The handler refers to locals of this test, so it is taken off before they go out of scope.
    presenter->UnsubscribeUpgrading(token);
    EXPECT_EQ(wallet->Value(), 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "PlayerSpeedRateModification 1400 at level 5") << "raised before the level changes";
    EXPECT_EQ(world->store().GetInt("PlayerSpeedRateGUID"), 6);
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerMovement>()->SpeedRate(), 1.5f);
    EXPECT_EQ(TextOf(row + "/Level/Label")->text(), "Lvl 6");
    EXPECT_FALSE(Find(row + "/Buy")->activeSelf());
    EXPECT_TRUE(Find(row + "/Max")->activeSelf());
    // A balance change renders the row again, and plenty of money must not bring the buy button
    // back on a finished row.
    wallet->AddMoney(5000);
    EXPECT_FALSE(Find(row + "/Buy")->activeSelf()) << "still completed after another balance change";
}

TEST_F(ShopMenu, TooLittleMoneyBuysNothingAndAnAssistantSpawnedLaterGetsTheSpeedAtOnce) {
    Open();
    SetBalance(199);
    const std::string row = std::string(kRows) + "AssistantSpeed";
    // Forces the button on so that the tap gets through. The refusal then has to come from the
    // presenter's own check of the balance, 199 against a price of 200.
    ButtonOf(row + "/Buy")->SetInteractable(true); // even if the button were pressed
    Tap(*ButtonOf(row + "/Buy"));
    EXPECT_EQ(wallet->Value(), 199);
    EXPECT_EQ(TextOf(row + "/Level/Label")->text(), "Lvl 0");
    wallet->AddMoney(1);
    Tap(*ButtonOf(row + "/Buy"));
    EXPECT_EQ(wallet->Value(), 0);
    EXPECT_EQ(TextOf(row + "/Level/Label")->text(), "Lvl 1");
    // Hired now, in the menu's assistant tab.
    SetBalance(1000);
    Tap(*ButtonOf("ShopMenu/Window/Tabs/Assistants"));
    world->Step();
    engine::SceneObject* content = Find("ShopMenu/Window/Pages/Assistants/Content");
    ASSERT_FALSE(content->children().empty());
    Tap(*content->children().front()->Find("Buy")->GetComponent<engine::ui::Button>());
    const auto assistants = world->scene().FindAllOfType<Assistant>();
    ASSERT_EQ(assistants.size(), 1u) << "the roster spawns the hired assistant at once";
    // No frame runs between the hire and this check, so the stored rate must be applied as the
    // assistant spawns. Level 1 of the speed gives 1.1, while the capacity, never upgraded, stays
    // at its level 0 value of 2.
    EXPECT_FLOAT_EQ(assistants[0]->Movement()->Agent()->speed(), assistants[0]->Movement()->Speed * 1.1f);
    EXPECT_EQ(assistants[0]->Stack()->Capacity(), 2);
}

TEST_F(ShopMenu, TheUnderlineCoversASixthOfTheWayEachFrameToTheTabClicked) {
    Open();
    auto* line = Find("ShopMenu/Window/Tabs/Upgrades/Line")->GetComponent<engine::ui::Rect>();
    // Gives the line time to settle, so that the movement measured later comes from the click
    // alone.
    world->RunFor(1.f);
    EXPECT_NEAR(line->anchoredPosition().x, 0.f, 0.5f) << "settled under the first tab";
    Tap(*ButtonOf("ShopMenu/Window/Tabs/Assistants"));
    // The line becomes a child of the clicked tab but keeps its place on screen, so its position
    // relative to the new parent turns negative and then eases towards 0.
    EXPECT_EQ(line->transform().parent(), &Find("ShopMenu/Window/Tabs/Assistants")->transform());
    EXPECT_FALSE(Find("ShopMenu/Window/Pages/Upgrades")->activeSelf());
    EXPECT_TRUE(Find("ShopMenu/Window/Pages/Assistants")->activeSelf());
    const float before = line->anchoredPosition().x;
    // Also keeps the last check meaningful: from a start of 0, five sixths of it would be 0 as
    // well, and a line that never moved would pass.
    ASSERT_LT(before, -100.f) << "still where it was on screen, left of its new tab";
    world->Step(1.f / 60.f);
    // A frame covers a sixth of what is left, so five sixths remain: from -240 the line would go
    // to -200.
    EXPECT_NEAR(line->anchoredPosition().x, before * 5.f / 6.f, 0.01f);
}

// The world shop area, walked into through the input layer.
TEST_F(ShopMenu, TheAreaOpensTheMenuOnlyAfterAFullWaitAndClosingInsideDoesNotReopenIt) {
    auto* shop = Find("Shop/WorldShopArea")->GetComponent<ShopPresenter>();
    const glm::vec3 rug = At("Shop/WorldShopArea");
    // Starts outside the rug, so that the entry below is made by walking in.
    ASSERT_TRUE(WalkTo(rug + glm::vec3(0.f, 0.f, 3.f), 0.3f, 30.f)) << "just outside the rug";
    ASSERT_TRUE(WalkTo(rug, 0.3f));
    world->RunFor(0.4f);
    EXPECT_TRUE(shop->WaitTimer().IsStarted());
    ASSERT_TRUE(WalkTo(rug + glm::vec3(0.f, 0.f, 3.f), 0.3f));
    EXPECT_FALSE(shop->WaitTimer().IsStarted()) << "leaving stops the wait";
    // A whole second outside: had the wait merely gone on after the player left, the menu would
    // have opened by now.
    world->RunFor(1.f);
    EXPECT_FALSE(menu->object().activeSelf());

    ASSERT_TRUE(WalkTo(rug, 0.3f));
    // The limit is below a full second but not zero, since the walk to the middle can go on after
    // the area has been entered.
    EXPECT_LT(shop->WaitTimer().ElapsedTime(), 0.9f) << "entering again waits the whole second anew";
    ASSERT_TRUE(world->RunUntil([&] { return menu->object().activeSelf(); }, 2.f));
    EXPECT_FALSE(Find("Joystick")->GetComponent<JoystickInput>()->enabled()) << "the player stands still";
    Tap(*menu->CloseButton());
    EXPECT_FALSE(menu->object().activeSelf());
    EXPECT_TRUE(Find("Joystick")->GetComponent<JoystickInput>()->enabled());
    // Twice the full wait, spent inside the area, so a wait that started over after closing would
    // show.
    world->RunFor(2.f);
    EXPECT_FALSE(menu->object().activeSelf()) << "still inside, it stays closed";
}

} // namespace
