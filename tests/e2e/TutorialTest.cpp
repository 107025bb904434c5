// The first game's tutorial on the real level, from an empty save, played by the player bot through
// the input layer the way a person plays: all ten parts complete, the key is stored, and the next
// launch on that save runs no tutorial at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/Game.h"
#include "PlayedLevel.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/services/RecordingAnalytics.h"
#include "player/JoystickInput.h"
#include "tutorial/TutorialObjectArrow.h"
#include "autoplay/PlayerBot.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Clock.h"
#include "player/PlayerMovement.h"
#include "tutorial/TutorialCustomer.h"
#include "tutorial/TutorialPlayerArrow.h"
#include "tutorial/TutorialShopBehaviour.h"
#include "tutorial/TutorialShopRoot.h"

namespace {

// Both the boot loop and the long runs count steps of this length: 600 steps are 10 game seconds,
// and 60 * 30 steps are 30.
constexpr float kFrame = 1.f / 60.f;
// Compared with the game's own clock, so a slow machine does not shorten the bot's 1200 seconds.
constexpr double kGiveUpAfter = 20.0 * 60.0; // game seconds

// Both launches share these settings, so the store is what tells the second from the first.
app::GameSettings BotSettings() {
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    settings.steppedTime = true;
    settings.autoplay = true;
    return settings;
}

// Steps until the level is in; the scene's tutorial root, or none.
TutorialShopRoot* Boot(app::Game& game) {
    // A failed boot gives the same null as a level without a tutorial root; callers must check
    // before using the result.
    if (!game.Boot()) return nullptr;
    // The player's movement component is the sign that the level is in. Running out of steps is
    // not reported here: the search below still runs, and the caller's null check has to stop the
    // test.
    for (int i = 0; i < 600 && !game.scene().FindFirst<PlayerMovement>(); ++i) game.Step(kFrame);
    return game.scene().FindFirst<TutorialShopRoot>();
}

} // namespace

TEST(Tutorial, TheBotCompletesTheTenPartsFromAnEmptySaveAndARestartRunsNoTutorial) {
    engine::MemoryStore store;
    // The generator is shared by the whole process, so it is seeded before the first game is
    // built; draws made by earlier tests then cannot change this run.
    engine::Random::Shared().Seed(1);
    double took = 0;
    {
        // This block ends the first game before the second is built. The store is declared outside
        // it and outlives both, so progress can pass between the launches through it.
        app::Game game(BotSettings(), store);
        TutorialShopRoot* root = Boot(game);
        ASSERT_NE(root, nullptr);
        engine::SceneObject* hint = game.scene().Find("Tutorial/MoveHint");
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->activeSelf()) << "the movement hint shows at the start";
        bool finished = false, arrowShown = false;
        // Indexes start at 0, so -1 makes the very first part count as a change and get logged as
        // part 1.
        int lastPart = -1;
        root->Finished.Subscribe([&] { finished = true; });
        auto* behaviour = game.scene().FindFirst<TutorialShopBehaviour>();
        auto* arrow = game.scene().FindFirst<TutorialPlayerArrow>();
        ASSERT_TRUE(behaviour && arrow);
        const double start = game.world().clock().time();
        while (!finished && game.world().clock().time() - start < kGiveUpAfter) {
            game.Step(kFrame);
            // Remembered across frames because the arrow is off again at the end, when a single
            // look would miss that it had ever shown.
            arrowShown = arrowShown || arrow->Shown();
            // The script may be null, so it is tested before its index is read. The last index
            // seen stays in lastPart after the loop, for the failure message and the check on the
            // final part.
            if (const SequenceSteps* script = behaviour->Script(); script && script->CurrentIndex() != lastPart) {
                lastPart = script->CurrentIndex();
                std::printf("tutorial: part %d at %.1f game-s\n", lastPart + 1, game.world().clock().time() - start);
            }
        }
        took = game.world().clock().time() - start;
        ASSERT_TRUE(finished) << "stuck in part " << lastPart + 1 << " after " << took << " game-s";
        // Zero-based: index 9 is the tenth part.
        EXPECT_EQ(lastPart, 9);
        EXPECT_TRUE(arrowShown) << "the arrow at the player's feet never showed";
        EXPECT_FALSE(hint->activeSelf()) << "the bot walked, the hint must have gone";
        EXPECT_FALSE(arrow->Shown()) << "the last part switches the arrows off";
        std::printf("tutorial: done in %.1f game-minutes\n", took / 60.0);
    }
    // Read after the first game is destroyed, with 0 as the answer for a key that was never
    // stored.
    EXPECT_EQ(store.GetInt(TutorialShopRoot::kSaveKey, 0), 1);

    // The next launch on the same save: nothing of the tutorial moves.
    app::Game again(BotSettings(), store);
    // The root is expected in the scene even on a finished save; what must differ is that it does
    // not run.
    TutorialShopRoot* root = Boot(again);
    ASSERT_NE(root, nullptr);
    engine::SceneObject* hint = again.scene().Find("Tutorial/MoveHint");
    ASSERT_NE(hint, nullptr);
    auto* customer = again.scene().FindFirst<TutorialCustomer>();
    for (int i = 0; i < 60 * 30; ++i) again.Step(kFrame);
    EXPECT_FALSE(root->Running());
    EXPECT_FALSE(hint->activeSelf()) << "the hint stays hidden";
    ASSERT_NE(customer, nullptr);
    EXPECT_FALSE(customer->SpawnedCondition()->Completed()) << "the tutorial objects were never switched on";
}

namespace {

// The real level for a player who has never played: the tutorial runs, its names are recorded.
class FreshPlayer : public PlayedLevel {
protected:
    bool PlaysTutorial() const override { return true; }
    void BeforeLoad() override { engine::AnalyticsClient::SetCurrent(&analytics); }
    // The level is torn down while the recorder is still current. Only then is the global pointer
    // cleared, since the recorder is a member of this fixture and dies with it.
    void TearDown() override {
        PlayedLevel::TearDown();
        engine::AnalyticsClient::SetCurrent(nullptr);
    }
    // Counts matches instead of looking for one, so a test can also catch an event sent twice.
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto* e : analytics.Events()) n += e->name == name;
        return n;
    }
    bool Controls() const { return world->scene().Find("Joystick")->GetComponent<JoystickInput>()->enabled(); }
    engine::SceneObject* Hint() const { return world->scene().Find("Tutorial/MoveHint"); }
    engine::RecordingAnalytics analytics;
};

class ReturningPlayer : public PlayedLevel {};

} // namespace

// Follows the opening in order, each wait starting from the state the previous one left. The time
// limits are therefore per stage, and moving a stage changes what the later ones measure.
TEST_F(FreshPlayer, TheFirstCustomerIsShownWithoutTheControlsAndTheProducerHandsThemBackUnderTheArrows) {
    EXPECT_TRUE(Hint()->activeSelf());
    EXPECT_TRUE(world->scene().Find("Tutorial/GraveyardWall")->activeSelf());
    world->Step();
    EXPECT_EQ(Sent("tutorial_start"), 1);
    auto* customer = world->scene().FindFirst<TutorialCustomer>();
    auto* spawner = world->scene().FindFirst<CustomerSpawner>();
    auto* shot = world->scene().Find("Tutorial/Camera/CustomerShot")->GetComponent<engine::VirtualCamera>();
    // The steps wait for the first customer, who comes when the spawner's start delay is over.
    ASSERT_TRUE(world->RunUntil([&] { return customer->SpawnedCondition()->Completed(); }, 10.f));
    EXPECT_EQ(spawner->SpawnedCount(), 1);
    EXPECT_EQ(Sent("first_customer_spawned"), 1);
    ASSERT_TRUE(world->RunUntil([&] { return shot->priority() == 100; }, 3.f)) << "part 1 shows the customer";
    EXPECT_FALSE(Controls());
    EXPECT_EQ(shot->follow(), &customer->FirstCustomer()->object());

    // "made order" when it lays its bodies on the desk, the wait condition a second later.
    ASSERT_TRUE(world->RunUntil([&] { return Sent("first_customer_made_order") == 1; }, 30.f));
    // The limit below is 3 s although 1 s is expected: a condition completing after 2 s still
    // reaches the comparison and fails with the measured time instead of a bare timeout.
    const double madeOrder = world->clock().time();
    ASSERT_TRUE(world->RunUntil([&] { return customer->WaitCondition()->Completed(); }, 3.f));
    EXPECT_NEAR(world->clock().time() - madeOrder, 1.0, 0.05);

    // Part 2: the arrows to the tree, its shot, then the controls come back.
    auto* objectArrow = world->scene().FindFirst<TutorialObjectArrow>();
    auto* playerArrow = world->scene().FindFirst<TutorialPlayerArrow>();
    // The controls were seen off during the customer's shot, so this waits for their return. The
    // arrows are checked at that moment, without further steps.
    ASSERT_TRUE(world->RunUntil([&] { return Controls(); }, 5.f));
    EXPECT_EQ(objectArrow->Target(), world->scene().Find("Shop/Tree/Zone"));
    EXPECT_TRUE(playerArrow->Shown());
    EXPECT_EQ(playerArrow->Target(), world->scene().Find("Shop/Tree/Zone"));
    EXPECT_TRUE(Hint()->activeSelf()) << "nobody has walked yet";

    // A customer beyond the opening pair changes nothing.
    ASSERT_TRUE(world->RunUntil([&] { return customer->SecondCustomerSpawnedCondition()->Completed(); }, 10.f));
    Customer* first = customer->FirstCustomer();
    Customer* second = customer->SecondCustomer();
    ASSERT_NE(spawner->SpawnCustomer(resources->LoadTemplate<Customer>("Customers/CreatureCustomer")), nullptr);
    EXPECT_EQ(customer->FirstCustomer(), first);
    EXPECT_EQ(customer->SecondCustomer(), second);
    EXPECT_EQ(Sent("first_customer_spawned"), 1);
    // The key is down for a single step, so even the shortest walk has to remove the hint.
    Hold(engine::Key::D, true);
    world->Step();
    Hold(engine::Key::D, false);
    EXPECT_FALSE(Hint()->activeSelf()) << "the first step takes the hint away";
}

TEST_F(FreshPlayer, TheStepsWaitForTheFirstCustomerHoweverLongItTakes) {
    auto* spawner = world->scene().FindFirst<CustomerSpawner>();
    auto* root = world->scene().FindFirst<TutorialShopRoot>();
    spawner->SetEnabled(false); // before its start: no customer comes until it is back
    // Far longer than the 10 s within which the first customer is otherwise expected, so a start
    // on a timer alone would show here.
    world->RunFor(60.f);
    EXPECT_FALSE(root->Running());
    EXPECT_TRUE(Controls()) << "no shot has taken the controls";
    spawner->SetEnabled(true);
    ASSERT_TRUE(world->RunUntil([&] { return root->Running(); }, 10.f));
    // Exactly one: the minute spent disabled must not be made up for with a burst of customers.
    EXPECT_EQ(spawner->SpawnedCount(), 1);
}

TEST_F(ReturningPlayer, AStoredKeySkipsTheWholeTutorialEvenTheMovementHint) {
    world->RunFor(8.f);
    EXPECT_FALSE(world->scene().Find("Tutorial/MoveHint")->activeSelf());
    EXPECT_FALSE(world->scene().Find("Tutorial/GraveyardWall")->activeSelf());
    // Shows that customers did come in those 8 s, so the uncompleted condition below means the
    // tutorial ignored them, not that there was nobody to notice.
    EXPECT_GE(world->scene().FindFirst<CustomerSpawner>()->SpawnedCount(), 1);
    EXPECT_FALSE(world->scene().FindFirst<TutorialCustomer>()->SpawnedCondition()->Completed());
    EXPECT_FALSE(world->scene().FindFirst<TutorialPlayerArrow>()->Shown());
}
