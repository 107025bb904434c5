// The shop button and the two models that open by rule, on the real level: the shop's button and
// sign after the third burial, the assistant corner's board by its rule or at the first
// clearing of the graveyard.
#include <gtest/gtest.h>

#include <string>

#include "../e2e/PlayedLevel.h"
#include "core/Progress.h"
#include "graveyard/GravesContainer.h"
#include "platform/anim/Animator.h"
#include "shop/CanvasShopPresenter.h"
#include "unlocking/ShopUnlockView.h"
#include "unlocking/ShopUnlocker.h"

namespace {

// Plays the real level and counts how often the shop button, the shop's sign and the assistant
// corner's board open. SetUp looks the objects up and subscribes to their events; the tests then
// add burials to the level's own counter or raise the graveyard's Cleared event by hand. The
// derived fixture puts three burials into the store beforehand, so that the same rule is already
// met when the level starts.
class ShopUnlocking : public PlayedLevel {
protected:
    void SetUp() override {
        PlayedLevel::SetUp();
        unlocker = world->scene().Find("HUD/ShopButton")->GetComponent<ShopUnlocker>();
        presenter = world->scene().Find("HUD/ShopButton")->GetComponent<CanvasShopPresenter>();
        button = world->scene().Find("HUD/ShopButton/Button");
        Count("Shop/WorldShopArea/Sign", signOpened);
        Count("Assistants/Corner/Board", boardOpened);
        unlocker->Unlocked.Subscribe([this] { ++unlocked; });
        // The counters are attached before this half second runs, so an opening that happens at
        // the start is counted too.
        world->RunFor(0.5f);
    }
    void Count(const char* path, int& opened) {
        world->scene().Find(path)->GetComponent<engine::Animator>()->TriggerSet.Subscribe([&opened](const std::string& name) {
            // The animator may be sent other triggers; only Open counts as an opening.
            if (name == "Open") ++opened;
        });
    }
    IntProgress& Burials() { return resources->LoadAsset<IntProgress>("Graveyard/GravesDug"); }

    ShopUnlocker* unlocker = nullptr;
    CanvasShopPresenter* presenter = nullptr;
    engine::SceneObject* button = nullptr;
    int signOpened = 0, boardOpened = 0, unlocked = 0;
};

// A player who buried three in an earlier game.
class ShopUnlockedBefore : public ShopUnlocking {
protected:
    // The count has to be in the store before the level reads it, or the rule would start unmet.
    void BeforeLoad() override { world->store().SetInt("GravesDugProgress", 3); }
};

TEST_F(ShopUnlocking, TheButtonWaitsForTheRuleThenShowsOnceAndStaysWhateverTheCounterDoes) {
    EXPECT_FALSE(unlocker->IsUnlocked());
    EXPECT_FALSE(presenter->enabled());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(signOpened, 0);

    Burials().Add(2);
    EXPECT_FALSE(unlocker->IsUnlocked()) << "two burials";
    EXPECT_FALSE(button->activeSelf());
    // No frame runs between this call and the checks, so the unlocker has to react within Add
    // itself. The third burial opens, and the fourth must not open again.
    Burials().Add(1);
    EXPECT_TRUE(unlocker->IsUnlocked());
    EXPECT_TRUE(presenter->enabled());
    EXPECT_TRUE(button->activeSelf());
    Burials().Add(1);
    world->RunFor(1.f);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(signOpened, 1);
}

TEST_F(ShopUnlockedBefore, ARuleMetAtStartShowsTheButtonAtOnceAndOpensTheSignOnce) {
    EXPECT_TRUE(unlocker->IsUnlocked());
    EXPECT_TRUE(presenter->enabled());
    EXPECT_TRUE(button->activeSelf());
    Burials().Add(1);
    world->RunFor(1.f);
    EXPECT_EQ(signOpened, 1);
    // The trigger alone is not enough: the animation must really have lifted the sign.
    EXPECT_GT(world->scene().Find("Shop/WorldShopArea/Sign")->transform().localPosition().y, 3.f) << "risen";
}

TEST_F(ShopUnlocking, TheCornerOpensAtTheFirstClearingWithItsRuleUnmetAndOnlyOnce) {
    auto* graves = world->scene().Find("Graveyard/Graves")->GetComponent<GravesContainer>();
    EXPECT_EQ(boardOpened, 0) << "four more graves are not bought yet";
    // Raised directly, with no grave dug or bought, so the rule cannot be what opens the board.
    // The second raise must change nothing.
    graves->Cleared.Raise();
    EXPECT_EQ(boardOpened, 1);
    graves->Cleared.Raise();
    world->RunFor(1.f);
    EXPECT_EQ(boardOpened, 1);
}

} // namespace
