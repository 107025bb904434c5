// The roster: when owned assistants appear, what a purchase anywhere spawns, always-unlocked
// assistants, and the work animation.
#include "../assistants/AssistantFixture.h"

#include <filesystem>

#include "assistants/DeliverResourcesState.h"
#include "assistants/DigGravesState.h"
#include "assistants/IdleState.h"
#include "assistants/TakeItemsFromConveyorsState.h"
#include "assistants/TakeItemsFromCustomersState.h"
#include "assistants/UpdateAssistantAnimation.h"
#include "core/Progress.h"
#include "money/MoneyHolder.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "roster/AssistantsContainer.h"
#include "shop/AssistantInventory.h"
#include "shop/AssistantItemView.h"
#include "shop/AssistantShop.h"
#include "shop/AssistantShopData.h"
#include "unlocking/UnlockRule.h"

namespace {

// A test fills the catalogue, puts a roster in the world with Make, then buys through an
// AssistantInventory that holds no reference to that roster. The names the roster announces
// through Spawned gather in `spawned`, so a test can tell what appeared, in what order and how
// often. Own writes the saved list through the world's store and has to come before Make, because
// the roster reads that list as it starts. Game time moves by RunFor and Step, which lets a test
// look just before and just after a delay ends.
class Roster : public AssistantTest {
protected:
    Roster() {
        catalogue.Configure("Assistants", {Entry("Carrier"), Entry("Cashier")});
        spawnPoint = world->Make("Spawn");
        spawnPoint->transform().SetPosition({0.f, 0.f, -5.f});
    }
    // The GUID is built from the kind, so "Carrier" gives "GuidCarrier", the spelling the tests
    // use for ownership. The kind must also name a template under Assistants/.
    AssistantData Entry(const std::string& kind, int32_t price = 100, bool always = false) {
        return AssistantData(resources.LoadTemplate<Assistant>("Assistants/" + kind), kind, price, "Guid" + kind,
                             always);
    }
    // The inventory is not loaded first, so saving it replaces whatever record was stored. A GUID
    // the catalogue lacks is passed over without a word, and the order of the argument becomes the
    // order of purchase.
    void Own(std::vector<std::string> guids) {
        AssistantInventory inventory(&catalogue);
        for (const auto& g : guids)
            for (const AssistantData& d : catalogue.Data())
                if (d.GUID() == g) inventory.Add(d);
        inventory.Save();
    }
    // Leaving out `data` uses the fixture's own catalogue, which must be configured the way the
    // test wants it before this call.
    AssistantsContainer* Make(UnlockRule* rule = nullptr, AssistantShopData* data = nullptr) {
        engine::SceneObject* o = world->Make("Roster");
        // Kept inactive until the component is configured, so that it does not start without its
        // catalogue and spawn point.
        o->SetActive(false);
        auto* roster = o->AddComponent<AssistantsContainer>();
        roster->Configure({data ? data : &catalogue, spawnPoint, 0.5f, rule, {}, references});
        // Subscribed before activation: always-unlocked assistants whose rule is already met spawn
        // during SetActive(true), and a later subscriber would miss them.
        roster->Spawned.Subscribe([this](Assistant* a) { spawned.push_back(a->object().name()); });
        o->SetActive(true);
        return roster;
    }

    AssistantShopData catalogue;
    engine::SceneObject* spawnPoint = nullptr;
    std::vector<std::string> spawned;
};

TEST_F(Roster, SpawnsOwnedAssistantsHalfASecondAfterItIsMadeOnceEach) {
    Own({"GuidCashier", "GuidCarrier"});
    AssistantsContainer* roster = Make();
    // 0.45 s falls short of the configured 0.5 s and the next 0.1 s brings it to 0.55 s, so the
    // two checks sit on either side of the delay.
    world->RunFor(0.45f);
    EXPECT_TRUE(spawned.empty());
    world->RunFor(0.1f);
    // In catalogue order, whatever the order of purchase.
    EXPECT_EQ(spawned, (std::vector<std::string>{"Carrier", "Cashier"}));
    // Calling front() on an empty list is undefined, so no children becomes a null that the ASSERT
    // below reports.
    Assistant* first = spawnPoint->children().empty() ? nullptr : spawnPoint->children().front()->GetComponent<Assistant>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->References(), references);
    EXPECT_NE(first->CurrentState(), nullptr) << "started";
    AssistantInventory elsewhere(&catalogue);
    // The buyer's list replaces the roster's, so without this load the roster would be left with
    // the Carrier alone. No second Carrier appears, because its GUID is already among the spawned
    // ones.
    elsewhere.Load();
    elsewhere.Add(catalogue.Data()[0]); // a stray second purchase of an owned one
    world->RunFor(1.f);
    EXPECT_EQ(spawned.size(), 2u);
    EXPECT_EQ(roster->SpawnedGuid().size(), 2u);
}

TEST_F(Roster, ABuyThroughAnInventoryOfTheSameCatalogueSpawnsAtOnceAndOfAnotherSpawnsNothing) {
    Make();
    // With nothing owned, the start-up delay passes without a spawn, so whatever appears later
    // comes from a purchase.
    world->RunFor(1.f);
    AssistantShopData other;
    // This entry has the same GUID and template as the roster's Carrier. Only the catalogue key
    // differs, and that alone must keep the purchase away from the roster.
    other.Configure("OtherAssistants", {Entry("Carrier")});
    AssistantInventory(&other).Add(other.Data()[0]);
    EXPECT_TRUE(spawned.empty());
    AssistantInventory same(&catalogue);
    same.Add(catalogue.Data()[1]);
    // No time has run since the Add, so the spawn happened inside that call instead of waiting for
    // a frame.
    EXPECT_EQ(spawned, (std::vector<std::string>{"Cashier"}));
}

TEST_F(Roster, TakesOverTheListOfTheInventoryThatBoughtEvenOnceThatInventoryIsGone) {
    AssistantsContainer* roster = Make();
    world->RunFor(1.f);
    { AssistantInventory(&catalogue).Add(catalogue.Data()[0]); }
    // The buying inventory was a temporary and is gone by now, so the roster's list has to outlive
    // it.
    EXPECT_EQ(roster->Inventory()->UnlockedGuid(), (std::vector<std::string>{"GuidCarrier"}));
    // The buyer's list replaces the roster's rather than joining it; what was spawned stays spawned
    // once.
    AssistantInventory(&catalogue).Add(catalogue.Data()[1]);
    // The second buyer never loaded the save, so its list holds only the Cashier, and the roster's
    // shrinks to match. SpawnedGuid is kept apart from that list and still has both.
    EXPECT_EQ(roster->Inventory()->UnlockedGuid(), (std::vector<std::string>{"GuidCashier"}));
    EXPECT_EQ(spawned, (std::vector<std::string>{"Carrier", "Cashier"}));
    EXPECT_EQ(roster->SpawnedGuid(), (std::vector<std::string>{"GuidCarrier", "GuidCashier"}));
}

TEST_F(Roster, ASpawnIsRecordedBeforeItIsAnnouncedSoAGrantOnSpawnedDoesNotSpawnItAgain) {
    AssistantsContainer* roster = Make();
    world->RunFor(1.f);
    std::vector<size_t> recordedWhenAnnounced;
    roster->Spawned.Subscribe([&](Assistant*) {
        // Reads the record from inside the announcement: 1 means the GUID went in before Spawned
        // was raised, 0 would mean after.
        recordedWhenAnnounced.push_back(roster->SpawnedGuid().size());
        // An upgrade granting on Spawned: a buy of something already spawned spawns nothing.
        AssistantInventory again(&catalogue);
        // This purchase reaches the roster while it is still handling the first one. Were the GUID
        // not recorded yet, each spawn would set off another.
        again.Add(catalogue.Data()[0]);
    });
    AssistantInventory(&catalogue).Add(catalogue.Data()[0]);
    EXPECT_EQ(spawned, (std::vector<std::string>{"Carrier"}));
    EXPECT_EQ(recordedWhenAnnounced, (std::vector<size_t>{1}));
}

TEST_F(Roster, ABuyInAnotherGameOfTheProcessSpawnsNothingHere) {
    Make();
    world->RunFor(1.f);
    {
        // An inventory made in this scope belongs to the inner world, although it uses the very
        // same catalogue object. Once the scope closes, the fixture's world is current again, and
        // the same purchase does spawn.
        engine::testing::TestWorld other; // current while it lives
        AssistantInventory(&catalogue).Add(catalogue.Data()[0]);
    }
    EXPECT_TRUE(spawned.empty());
    AssistantInventory(&catalogue).Add(catalogue.Data()[0]);
    EXPECT_EQ(spawned, (std::vector<std::string>{"Carrier"}));
}

TEST_F(Roster, AlwaysUnlockedAssistantsWithTheRuleMetAtStartAreGrantedAndSpawnedOnce) {
    catalogue.Configure("Assistants", {Entry("Carrier", 0, true), Entry("Cashier")});
    AlwaysUnlockRule rule;
    AssistantsContainer* roster = Make(&rule);
    // Checked before any time runs: the grant does not wait for the half-second delay. The second
    // that follows shows that the delayed spawn of owned assistants does not repeat it.
    EXPECT_EQ(spawned, (std::vector<std::string>{"Carrier"}));
    world->RunFor(1.f);
    EXPECT_EQ(spawned.size(), 1u);
    // A fresh inventory sees only what is in the store, so this shows the grant was saved as well
    // as held in memory.
    AssistantInventory saved(&catalogue);
    saved.Load();
    EXPECT_EQ(saved.UnlockedGuid(), (std::vector<std::string>{"GuidCarrier"}));
    EXPECT_EQ(roster->Inventory()->Count(), 1);
}

TEST_F(Roster, WithTheRuleNotMetAlwaysUnlockedOnesWaitForTheUpdateThatMeetsIt) {
    catalogue.Configure("Assistants", {Entry("Carrier", 0, true)});
    IntProgress counter;
    UnlockRule rule;
    // The target is 2: the first Add leaves the rule unmet at 1, the second meets it and spawns,
    // and the third, at 3, must not spawn again.
    rule.Configure(&counter, 2);
    Make(&rule);
    world->RunFor(1.f);
    EXPECT_TRUE(spawned.empty());
    counter.Add(1);
    EXPECT_TRUE(spawned.empty());
    counter.Add(1);
    EXPECT_EQ(spawned.size(), 1u);
    counter.Add(1);
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(Roster, ABuyInTheMenuListSpawnsTheAssistantAtOnce) {
    Make();
    world->RunFor(1.f);
    auto* wallet = world->Make("Wallet")->AddComponent<MoneyHolder>();
    wallet->AddMoney(150);
    engine::SceneObject* o = world->Make("List");
    o->SetActive(false);
    auto* list = o->AddComponent<AssistantShop>();
    list->Configure({&catalogue, resources.LoadTemplate<AssistantItemView>("Shop/AssistantRow"), world->Make("Rows", o),
                     wallet});
    o->SetActive(true);
    // Rows follow the catalogue, so row 1 is the Cashier. The list and the roster know nothing of
    // each other; the purchase gets across because both use the same catalogue. The price of 100
    // out of 150 leaves 50.
    list->Views().at(1)->object().Find("Buy")->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(spawned, (std::vector<std::string>{"Cashier"}));
    EXPECT_EQ(wallet->Value(), 50);
}

TEST_F(Roster, SpawnAtAPositionPutsTheAssistantThereAndStartsIt) {
    AssistantsContainer* roster = Make();
    // The spawn point stands at (0, 0, -5), so this position tells the requested place apart from
    // the parent's own.
    Assistant* a = roster->Spawn(catalogue.Data()[0].Template(), {4.f, 0.f, 4.f});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->object().parent(), spawnPoint);
    EXPECT_TRUE(CustomersTest::Near(a, {4.f, 0.f, 4.f}));
    EXPECT_NE(a->CurrentState(), nullptr);
    EXPECT_TRUE(spawned.empty()) << "Spawned is for owned assistants";
}

TEST_F(Roster, TheWorkAnimationRunsTwoSecondsPerItemWithoutExtending) {
    engine::SceneObject* figure = world->Make("Figure");
    figure->SetActive(false);
    auto* animator = figure->AddComponent<engine::Animator>();
    StackPresenter* table = MakeAssistant({0.f, 0.f, 5.f}, 4, {"Player/Goods"}).stack;
    figure->AddComponent<UpdateAssistantAnimation>()->SetUpdateTable(table);
    figure->SetActive(true);
    world->Step();
    const double start = world->clock().time();
    // Takes a time counted from `start` and runs only what remains of it, so calls must come in
    // rising order. After at(1.0), at(2.05) runs 1.05 s.
    auto at = [&](double t) { world->RunFor(static_cast<float>(t - (world->clock().time() - start))); };
    Fill(table, "Coffin", 1); // lands at once
    EXPECT_TRUE(animator->GetBool("isWork"));
    at(1.0);
    Fill(table, "Coffin", 1);
    EXPECT_TRUE(animator->GetBool("isWork"));
    // Items land at 0 s and 1 s. If the second restarted the two seconds, the work would last
    // until 3 s and the checks at 2.05 and 2.9 would find it still on. The one at 3.1 comes after
    // the second item's own two seconds.
    at(2.05);
    EXPECT_FALSE(animator->GetBool("isWork")) << "the first routine ends it; the second does not extend it";
    at(2.9);
    EXPECT_FALSE(animator->GetBool("isWork"));
    at(3.1);
    EXPECT_FALSE(animator->GetBool("isWork"));
}

// The catalogue as the game ships it: every entry's icon is a picture in data/sprites, and every
// figure works (its animator's "isWork", its arms reaching out) while an item lands on the
// assistant's own stack, and stops two seconds later.
TEST_F(Roster, EveryCatalogueAssistantHasAPictureAndWorksWhenAnItemLands) {
    auto& shop = resources.LoadAsset<AssistantShopData>("Assistants/AssistantShop");
    // An empty catalogue would skip the loop and let the test pass with nothing checked.
    ASSERT_FALSE(shop.Data().empty());
    for (const AssistantData& entry : shop.Data()) {
        SCOPED_TRACE(entry.Name());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(BRIND_SOURCE_DIR) / "data" / "sprites" /
                                                     (entry.Icon() + ".png")))
            << entry.Icon();
        // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
        Assistant* a = engine::Instantiate(entry.Template(), {0.f, 0.f, -6.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
        engine::SceneObject* model = a->object().Find("Model");
        ASSERT_NE(model, nullptr);
        auto* work = model->GetComponent<UpdateAssistantAnimation>();
        auto* animator = model->GetComponent<engine::Animator>();
        ASSERT_NE(work, nullptr) << "on the animated figure";
        ASSERT_NE(animator, nullptr);
        engine::Transform& arms = model->Find("Body/Arms")->transform();
        // Turns the downward direction by the arms' rotation and takes its z: 0 when they hang
        // straight down, 1 after a quarter turn to the front. Above 0.9 is a turn of more than
        // about 64 degrees, below 0.05 one of less than about 3.
        const auto reach = [&] { return (arms.localRotation() * glm::vec3(0.f, -1.f, 0.f)).z; };
        world->Step();
        Fill(a->GetComponent<StackPresenter>(), a->object().name() == "Carrier" ? "Wood" : "Coffin", 1);
        EXPECT_TRUE(animator->GetBool("isWork"));
        world->RunFor(0.5f);
        EXPECT_GT(reach(), 0.9f) << "the arms reach out in front";
        // Brings the total to 2.5 s since the item landed, past the two seconds of work.
        world->RunFor(2.f);
        EXPECT_FALSE(animator->GetBool("isWork"));
        EXPECT_LT(reach(), 0.05f) << "and hang down again";
        engine::Destroy(&a->object());
    }
}

// Each template in the catalogue starts idle, and its idle state's way out leads to its job.
TEST_F(Roster, TheCatalogueTemplatesAreWiredToTheirJobs) {
    struct Case {
        const char* kind;
        bool (*entry)(const Transition*);
        bool (*job)(const State*);
    };
    // Compared with the catalogue by index, so the order here must be the catalogue's. Each pair
    // of checks uses dynamic_cast, which gives null for another type: first the transition out of
    // idle, then the state it leads to.
    const std::vector<Case> cases = {
        {"Carrier", [](const Transition* t) { return dynamic_cast<const FoundNotFullConveyors*>(t) != nullptr; },
         [](const State* s) { return dynamic_cast<const DeliverResourcesState*>(s) != nullptr; }},
        {"Cashier", [](const Transition* t) { return dynamic_cast<const HasCustomersTransition*>(t) != nullptr; },
         [](const State* s) { return dynamic_cast<const TakeItemsFromConveyorsState*>(s) != nullptr; }},
        {"Gravedigger", [](const Transition* t) { return dynamic_cast<const HasGravesToDigTransition*>(t) != nullptr; },
         [](const State* s) { return dynamic_cast<const DigGravesState*>(s) != nullptr; }},
        {"CrematoryWorker",
         [](const Transition* t) { return dynamic_cast<const CrematoryNotEmptyQueueTransition*>(t) != nullptr; },
         [](const State* s) { return dynamic_cast<const TakeItemsFromCustomersState*>(s) != nullptr; }},
    };
    auto& shop = resources.LoadAsset<AssistantShopData>("Assistants/AssistantShop");
    // Has to stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(shop.Data().size(), cases.size());
    // Starting at 0 also requires the first price to be above zero; after that each must be
    // strictly higher than the one before.
    int32_t lastPrice = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        const AssistantData& entry = shop.Data()[i];
        EXPECT_GT(entry.Price(), lastPrice) << "dearer down the catalogue";
        lastPrice = entry.Price();
        Assistant* a = engine::Instantiate(entry.Template(), {0.f, 0.f, -6.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_EQ(a->object().name(), cases[i].kind);
        EXPECT_EQ(a->object().layer(), engine::PhysicsLayers::NameToLayer("Character"));
        State* idle = a->FirstState();
        ASSERT_NE(dynamic_cast<IdleState*>(idle), nullptr);
        ASSERT_EQ(idle->Transitions().size(), 1u);
        const Transition* entryTransition = idle->Transitions()[0].Get();
        EXPECT_TRUE(cases[i].entry(entryTransition));
        EXPECT_TRUE(cases[i].job(entryTransition->TargetState()));
        // No frame has run since the assistant was made, so its first state is assigned but not
        // yet switched on.
        EXPECT_FALSE(idle->enabled());
    }
}

} // namespace
