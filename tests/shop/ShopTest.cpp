// The assistant shop: the saved inventory, the world purchase spot's offers and button, and the
// menu list's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/types/GameTypes.h"
#include "assistants/Assistant.h"
#include "money/MoneyHolder.h"
#include "money/MoneyHolderTrigger.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/data/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/AssistantInventory.h"
#include "shop/AssistantItemView.h"
#include "shop/AssistantPurchasePresenter.h"
#include "shop/AssistantPurchaseView.h"
#include "shop/AssistantShop.h"
#include "shop/AssistantShopData.h"
#include "shop/CostButtonView.h"

namespace {

// The tests work on small catalogues made up on the spot, all under the key "Assistants".
// Catalogue comes first, then Own and Balance if wanted, and then MakeSpot or MakeList, because
// the shops read the catalogue and the saved list as they start. After that a test clicks buttons
// or raises events by hand and looks at the offer, the wallet and `bought`.
class Shop : public ::testing::Test {
protected:
    Shop() : resources(std::string(BRIND_SOURCE_DIR) + "/data") {
        // The game's types have to be registered before any template is loaded, since templates
        // are built from them.
        app::RegisterGameTypes(resources.components(), resources.assets());
        world = std::make_unique<engine::testing::TestWorld>();
        world->physics();
        engine::SceneObject* p = world->Make("Player");
        wallet = p->AddComponent<MoneyHolder>();
    }
    // Members are destroyed in reverse order, which would take `catalogue` and `bought` before
    // `world`. Ending the world here first means its components go while the things they point to
    // still exist.
    ~Shop() override { world.reset(); }

    // Every entry uses the Carrier's template; only the name, the price and what is derived from
    // the name differ. "A" gives the GUID "GuidA" and the icon "icons/A".
    AssistantData Entry(const std::string& name, int32_t price) {
        return AssistantData(resources.LoadTemplate<Assistant>("Assistants/Carrier"), name, price, "Guid" + name, false,
                             "icons/" + name);
    }
    void Catalogue(std::vector<std::pair<std::string, int32_t>> entries) {
        std::vector<AssistantData> data;
        for (const auto& [name, price] : entries) data.push_back(Entry(name, price));
        catalogue.Configure("Assistants", std::move(data));
    }
    // Takes names, not GUIDs, and skips those the catalogue lacks. It starts from an unloaded
    // inventory, so saving replaces the earlier record.
    void Own(std::vector<std::string> names) {
        AssistantInventory inventory(&catalogue);
        for (const auto& n : names)
            for (const AssistantData& d : catalogue.Data())
                if (d.Name() == n) inventory.Add(d);
        inventory.Save();
    }
    // Brings the wallet to the value from any balance; amounts of zero are never passed on to the
    // wallet.
    void Balance(int32_t value) {
        if (wallet->Value() > 0) wallet->SpendMoney(wallet->Value());
        if (value > 0) wallet->AddMoney(value);
    }
    engine::ui::Button* MakeButton(const char* name, engine::SceneObject* parent) {
        return world->Make(name, parent)->AddComponent<engine::ui::Button>();
    }
    // The spot: a trigger, a panel with its buttons, and the presenter, started.
    void MakeSpot() {
        engine::SceneObject* root = world->Make("Spot");
        // Inactive while the parts are put together, so the presenter does not start before it has
        // its trigger, wallet and view.
        root->SetActive(false);
        engine::SceneObject* zone = world->Make("Trigger", root);
        zone->AddComponent<engine::BoxCollider>()->SetSize({2.f, 1.f, 2.f});
        trigger = zone->AddComponent<MoneyHolderTrigger>();
        engine::SceneObject* panel = world->Make("Panel", root);
        auto* group = panel->AddComponent<engine::ui::Group>();
        engine::SceneObject* costObject = world->Make("Cost", panel);
        costButton = costObject->AddComponent<CostButtonView>();
        // Placed under the cost object, so hiding the cost view hides the button and its price
        // together.
        buy = MakeButton("Buy", costObject);
        price = world->Make("Price", costObject)->AddComponent<engine::ui::Text>();
        costButton->Configure(buy, price);
        reward = MakeButton("Reward", panel);
        free = MakeButton("Free", panel);
        mark = world->Make("Mark", panel);
        icon = world->Make("Icon", panel)->AddComponent<engine::ui::Image>();
        view = panel->AddComponent<AssistantPurchaseView>();
        view->Configure({costButton, reward, group, free, nullptr, mark, icon});
        presenter = root->AddComponent<AssistantPurchasePresenter>();
        presenter->Configure({&catalogue, trigger, wallet, view});
        // Subscribed before activation, so no purchase can be missed. The names arrive in the
        // order of purchase.
        presenter->Purchased.Subscribe([this](const AssistantData& d) { bought.push_back(d.Name()); });
        root->SetActive(true);
        world->Step();
    }
    // No offer reads as an empty name, so a test can compare the result without handling null.
    std::string Offered() const {
        const AssistantData* d = presenter->PurchasableAssistant();
        return d ? d->Name() : std::string();
    }
    // Looks at the whole chain of parents: a button that is active itself but sits in a hidden
    // panel does not count as shown.
    bool Shown(engine::Component* c) const { return c->object().activeInHierarchy(); }

    engine::Resources resources;
    std::unique_ptr<engine::testing::TestWorld> world;
    AssistantShopData catalogue;
    MoneyHolder* wallet = nullptr;
    MoneyHolderTrigger* trigger = nullptr;
    CostButtonView* costButton = nullptr;
    engine::ui::Button* buy = nullptr;
    engine::ui::Text* price = nullptr;
    engine::ui::Button* reward = nullptr;
    engine::ui::Button* free = nullptr;
    engine::SceneObject* mark = nullptr;
    engine::ui::Image* icon = nullptr;
    AssistantPurchaseView* view = nullptr;
    AssistantPurchasePresenter* presenter = nullptr;
    std::vector<std::string> bought;
};

TEST_F(Shop, TheInventoryIsSavedAsItsGuidListUnderTheCatalogueKey) {
    Catalogue({{"A", 10}, {"B", 20}, {"C", 30}});
    AssistantInventory inventory(&catalogue);
    // C goes in before A, so that the order of purchase and the order of the catalogue can be told
    // apart below.
    inventory.Add(catalogue.Data()[2]);
    inventory.Add(catalogue.Data()[0]);
    inventory.Save();
    EXPECT_EQ(world->store().GetString("Assistants"), R"({"_unlockedGuid":["GuidC","GuidA"]})");
    AssistantInventory loaded(&catalogue);
    int added = 0;
    // Subscribed after the two purchases above, so the count can only come from the load.
    const engine::EventToken token = AssistantInventory::Added.Subscribe([&added](AssistantInventory&) { ++added; });
    loaded.Load();
    EXPECT_EQ(added, 0) << "loading adds nothing";
    // Added is shared by all inventories and outlives this test, while the handler refers to a
    // local counter, so it must be removed.
    AssistantInventory::Added.Unsubscribe(token);
    EXPECT_EQ(loaded.UnlockedGuid(), (std::vector<std::string>{"GuidC", "GuidA"}));
    ASSERT_EQ(loaded.Data().size(), 2u);
    // Data follows the catalogue, whereas UnlockedGuid keeps the order of purchase.
    EXPECT_EQ(loaded.Data()[0]->Name(), "A") << "catalogue order";
    EXPECT_TRUE(loaded.Contains(catalogue.Data()[2]));
    EXPECT_FALSE(loaded.Contains(catalogue.Data()[1]));
    AssistantShopData sameKey;
    // An empty catalogue under the same key still makes an equal inventory: the key is what
    // counts, not the entries or what is owned.
    sameKey.Configure("Assistants", {});
    AssistantShopData otherKey;
    otherKey.Configure("Others", {});
    EXPECT_TRUE(loaded.Equals(AssistantInventory(&sameKey)));
    EXPECT_FALSE(loaded.Equals(AssistantInventory(&otherKey)));
}

TEST_F(Shop, ADamagedInventoryRecordReadsAsNothingOwned) {
    Catalogue({{"A", 10}});
    // Valid JSON, but with a number where the list belongs. Loading must end with an empty
    // inventory instead of failing.
    world->store().SetString("Assistants", R"({"_unlockedGuid": 7})");
    AssistantInventory inventory(&catalogue);
    inventory.Load();
    EXPECT_EQ(inventory.Count(), 0);
}

TEST_F(Shop, AssistantsTheShopDoesNotSellAreDroppedFromASavedInventoryAndSaid) {
    Catalogue({{"A", 10}, {"B", 20}});
    // Five names, two of which are no GUID in the catalogue, leave three. The repeated GuidB stays
    // and the order is kept.
    world->store().SetString("Assistants", R"({"_unlockedGuid": ["GuidB", "Retired", "GuidA", "", "GuidB"]})");
    testing::internal::CaptureStderr();
    AssistantInventory inventory(&catalogue);
    inventory.Load();
    AssistantInventory again(&catalogue);
    again.Load();
    const std::string err = testing::internal::GetCapturedStderr();
    // A GUID bought twice is two assistants; only the names nobody sells go.
    EXPECT_EQ(inventory.UnlockedGuid(), (std::vector<std::string>{"GuidB", "GuidA", "GuidB"}));
    EXPECT_EQ(again.UnlockedGuid(), inventory.UnlockedGuid());
    EXPECT_NE(err.find("\"Assistants\" (the owned assistants) names 2 assistants the shop does not sell; keeping "
                       "the 3 it does"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("Retired"), std::string::npos) << "the stored text is not echoed: " << err;
    // The cleaned list is written back by loading, so the second load already read the shorter
    // record.
    EXPECT_EQ(world->store().GetString("Assistants"), R"({"_unlockedGuid":["GuidB","GuidA","GuidB"]})");
}

TEST_F(Shop, AFreeAssistantIsOfferedFirstThenTheRestInCatalogueOrderThroughTheCostButton) {
    // The paid entry stands first, so offering "Free" shows that a free one goes ahead of the
    // catalogue order.
    Catalogue({{"Paid", 100}, {"Free", 0}, {"AlsoFree", 0}});
    Balance(150);
    MakeSpot();
    EXPECT_EQ(Offered(), "Free");
    EXPECT_EQ(icon->sprite(), "icons/Free") << "the panel pictures the assistant on offer";
    EXPECT_TRUE(Shown(free));
    EXPECT_FALSE(Shown(costButton));
    EXPECT_FALSE(Shown(reward));
    free->Click();
    // The jump ahead happens once: with "Free" owned, the offer goes back to the top of the
    // catalogue, although another free entry is waiting.
    EXPECT_EQ(Offered(), "Paid");
    EXPECT_EQ(icon->sprite(), "icons/Paid");
    EXPECT_FALSE(Shown(free));
    EXPECT_TRUE(Shown(costButton));
    EXPECT_FALSE(Shown(reward)) << "nothing answers the reward button, so it is not offered";
    EXPECT_EQ(price->text(), "100");
    // Takes 100 of the 150 and moves on to the next entry not owned.
    buy->Click();
    EXPECT_EQ(wallet->Value(), 50);
    EXPECT_EQ(Offered(), "AlsoFree");
    EXPECT_EQ(icon->sprite(), "icons/AlsoFree");
    EXPECT_TRUE(Shown(costButton)) << "a free one after a purchase goes through the cost button";
    EXPECT_EQ(price->text(), "0");
    buy->Click();
    EXPECT_EQ(wallet->Value(), 50) << "cost 0 spends nothing";
    EXPECT_EQ(bought, (std::vector<std::string>{"Free", "Paid", "AlsoFree"}));
    EXPECT_FALSE(Shown(trigger)) << "everything owned: the spot goes";
    EXPECT_FALSE(Shown(view));
    AssistantInventory saved(&catalogue);
    // The test never saves, so finding all three here shows that the purchases reached the store
    // by themselves.
    saved.Load();
    EXPECT_EQ(saved.Count(), 3);
}

TEST_F(Shop, TwoFreeAssistantsInARowBothGetAButton) {
    Catalogue({{"Free", 0}, {"AlsoFree", 0}});
    MakeSpot();
    free->Click();
    EXPECT_EQ(Offered(), "AlsoFree");
    EXPECT_EQ(icon->sprite(), "icons/AlsoFree");
    // The free button serves only the first offer. The second goes through the cost button at
    // price 0, which the empty wallet covers.
    EXPECT_TRUE(Shown(costButton));
    buy->Click();
    EXPECT_EQ(bought.size(), 2u);
}

TEST_F(Shop, WithEverythingOwnedTheSpotIsGoneFromTheStart) {
    Catalogue({{"A", 100}, {"B", 0}});
    // Has to come before MakeSpot, since the presenter picks its offer from the saved list when it
    // starts.
    Own({"A", "B"});
    MakeSpot();
    EXPECT_EQ(Offered(), "");
    EXPECT_FALSE(Shown(trigger));
    EXPECT_FALSE(Shown(view));
}

TEST_F(Shop, TheBuyButtonTurnsInteractableOnTheBalanceChangeThatCoversThePrice) {
    Catalogue({{"A", 100}});
    Balance(40);
    MakeSpot();
    EXPECT_TRUE(Shown(costButton));
    EXPECT_FALSE(buy->interactable());
    // Click reports whether the press was taken, and a button that is not interactable refuses it.
    EXPECT_FALSE(buy->Click());
    // 40 and 59 make 99, one short of the price; the next coin makes exactly 100. Spending one
    // afterwards shows that the button follows the balance down as well as up.
    wallet->AddMoney(59);
    EXPECT_FALSE(buy->interactable());
    wallet->AddMoney(1);
    EXPECT_TRUE(buy->interactable()) << "a balance equal to the price buys";
    wallet->SpendMoney(1);
    EXPECT_FALSE(buy->interactable());
}

TEST_F(Shop, ABuyTheBalanceDoesNotCoverChangesNothing) {
    Catalogue({{"A", 100}});
    Balance(40);
    MakeSpot();
    // Raised on the view directly, past the disabled button, so the presenter itself has to
    // compare 40 with the price of 100.
    view->OnTryBuy.Raise();
    EXPECT_EQ(wallet->Value(), 40);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(Offered(), "A");
}

TEST_F(Shop, ThePanelOpensOnEntryWithThePlacementAndTheMarkFollowsTheComponent) {
    Catalogue({{"A", 100}});
    MakeSpot();
    std::vector<std::string> placements;
    presenter->ShowRewardPlacement.Subscribe([&](const std::string& p) { placements.push_back(p); });
    EXPECT_TRUE(mark->activeSelf());
    // Raised by hand in place of a body walking into the trigger.
    trigger->Enter.Raise(wallet);
    EXPECT_EQ(placements, (std::vector<std::string>{"RewardAssistant"}));
    // Long enough for the panel's fade to finish, so the alpha can be compared with its end value.
    world->RunFor(0.3f);
    auto* group = view->object().GetComponent<engine::ui::Group>();
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_TRUE(group->interactable());
    trigger->Exit.Raise(wallet);
    // Checked before any time runs: the panel stops taking clicks at once, while the fade out is
    // still to come.
    EXPECT_FALSE(group->interactable());
    world->RunFor(0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    view->SetEnabled(false);
    EXPECT_FALSE(mark->activeSelf());
}

// There is no advertising service: a reward button nobody answers would be a choice the player
// cannot complete.
TEST_F(Shop, TheRewardButtonShowsOnlyWhileSomethingAnswersIt) {
    Catalogue({{"A", 100}});
    Balance(40);
    MakeSpot();
    trigger->Enter.Raise(wallet);
    EXPECT_TRUE(Shown(costButton));
    EXPECT_FALSE(Shown(reward));
    EXPECT_FALSE(reward->Click());

    int answered = 0;
    const engine::EventToken answer = view->OnTryShowRewarded.Subscribe([&answered] { ++answered; });
    // Subscribing does not refresh the panel by itself. The view looks for a listener when the
    // offer is rendered again, which a balance change brings about.
    wallet->AddMoney(1); // the next refresh of the offer
    EXPECT_TRUE(Shown(reward));
    EXPECT_TRUE(reward->Click());
    EXPECT_EQ(answered, 1);

    view->OnTryShowRewarded.Unsubscribe(answer);
    // The same holds the other way: the button goes at the next refresh after the listener has
    // left.
    wallet->AddMoney(1);
    EXPECT_FALSE(Shown(reward));
    EXPECT_TRUE(Shown(costButton)) << "the price stays on offer";
}

// The spot as the level places it: on a paid offer its panel shows the buy button and nothing else.
TEST_F(Shop, TheShippedSpotOffersAPaidAssistantThroughItsCostButtonAlone) {
    engine::SceneObject* spot = engine::Instantiate(resources.LoadTemplate<engine::SceneObject>("Shop/AssistantPurchaseSpot"),
                                                    glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    ASSERT_NE(spot, nullptr);
    auto* spotPresenter = spot->GetComponent<AssistantPurchasePresenter>();
    auto* panel = spot->Find("Panel")->GetComponent<AssistantPurchaseView>();
    ASSERT_NE(spotPresenter, nullptr);
    ASSERT_NE(panel, nullptr);
    world->Step();
    ASSERT_NE(spotPresenter->PurchasableAssistant(), nullptr);
    // The check on the buttons only makes sense for a paid offer, since a free one would show the
    // free button.
    EXPECT_GT(spotPresenter->PurchasableAssistant()->Price(), 0);
    spot->Find("Mat")->GetComponent<MoneyHolderTrigger>()->Enter.Raise(wallet);
    world->RunFor(0.3f);
    std::vector<std::string> shown;
    // Searches the whole scene instead of asking for known names, so an extra button under any
    // name makes the test fail.
    for (engine::ui::Button* b : world->scene().FindAllOfType<engine::ui::Button>())
        if (b->object().activeInHierarchy()) shown.push_back(b->object().name());
    EXPECT_EQ(shown, (std::vector<std::string>{"Cost"}));
}

// The menu list: one row per entry, rendered by what is owned and what the balance covers.
class ShopList : public Shop {
protected:
    // Call it after Own: the list reads what is owned when it is activated. It is built inactive
    // so that it starts with its catalogue, row template and wallet in place.
    void MakeList() {
        engine::SceneObject* o = world->Make("List");
        o->SetActive(false);
        container = world->Make("Rows", o);
        list = o->AddComponent<AssistantShop>();
        list->Configure({&catalogue, resources.LoadTemplate<AssistantItemView>("Shop/AssistantRow"), container, wallet});
        o->SetActive(true);
    }
    // Rows are indexed as the catalogue is, and at() throws on an index that has no row.
    AssistantItemView* Row(size_t i) { return list->Views().at(i).Get(); }
    engine::ui::Button* RowButton(size_t i) { return Row(i)->object().Find("Buy")->GetComponent<engine::ui::Button>(); }
    bool Checked(size_t i) { return Row(i)->object().Find("Check")->activeSelf(); }

    engine::SceneObject* container = nullptr;
    AssistantShop* list = nullptr;
};

TEST_F(ShopList, RowsShowOwnedAffordableAndLockedAndABuyTurnsTheRowBought) {
    Catalogue({{"A", 100}, {"B", 50}, {"C", 500}});
    Own({"A"});
    // 60 covers B at 50 but not C at 500, and A is owned, so the three rows show the three
    // different looks.
    Balance(60);
    MakeList();
    ASSERT_EQ(list->Views().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Row(i)->object().Find("Icon")->GetComponent<engine::ui::Image>()->sprite(),
                  catalogue.Data()[i].Icon());
    EXPECT_FALSE(RowButton(0)->object().activeSelf());
    EXPECT_TRUE(Checked(0));
    EXPECT_TRUE(RowButton(1)->interactable());
    EXPECT_FALSE(RowButton(2)->interactable());
    RowButton(1)->Click();
    EXPECT_EQ(wallet->Value(), 10);
    EXPECT_FALSE(RowButton(1)->object().activeSelf());
    EXPECT_TRUE(Checked(1));
    // 10 and 490 make exactly 500, the price of C.
    wallet->AddMoney(490);
    EXPECT_TRUE(RowButton(2)->interactable()) << "a balance change re-renders";
    list->object().SetActive(false);
    // The rows are checked a frame after the list is switched off, which gives their removal time
    // to finish.
    world->Step();
    EXPECT_TRUE(list->Views().empty());
    EXPECT_TRUE(container->children().empty());
}

TEST_F(ShopList, AClickTheBalanceDoesNotCoverOrOnAnOwnedRowChangesNothing) {
    struct Case {
        const char* name;
        size_t row;
        int32_t balance;
    };
    // 49 is one short of B's 50. The owned row gets 1000, more than its price, so ownership and
    // not the balance must be what stops that purchase.
    const std::vector<Case> cases = {
        {"the balance is one short", 1, 49},
        {"nothing in the wallet", 2, 0},
        {"the row is owned already", 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Catalogue({{"A", 100}, {"B", 50}, {"C", 500}});
        // Replaces the saved record on every pass, so each case starts with A alone whatever the
        // one before did.
        Own({"A"});
        Balance(c.balance);
        MakeList();
        int unlocked = 0;
        list->Unlocked.Subscribe([&](const AssistantData&) { ++unlocked; });
        // Raised as the row would, whatever its button shows.
        Row(c.row)->Clicked.Raise(Row(c.row));
        EXPECT_EQ(wallet->Value(), c.balance);
        EXPECT_EQ(unlocked, 0);
        // The single entry is A, owned from the start.
        EXPECT_EQ(list->Inventory()->Count(), 1);
        AssistantInventory saved(&catalogue);
        saved.Load();
        EXPECT_EQ(saved.UnlockedGuid(), (std::vector<std::string>{catalogue.Data()[0].GUID()}));
        // The handler on this list refers to `unlocked`, which ends with this pass, and the next
        // pass makes a list of its own on the same wallet. The step lets the removal take effect
        // first.
        engine::Destroy(&list->object());
        world->Step();
    }
}

} // namespace
