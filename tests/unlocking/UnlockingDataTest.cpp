// The real templates placed in a level, as level data places them: a normal and a locked buy zone
// and a money pile, each with its own GUID or key, paid, opened and restored.
#include "UnlockingFixture.h"

#include <fstream>

#include "platform/data/SceneLoader.h"
#include "platform/rendermodel/MeshRenderer.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "unlocking/UnlockRuleView.h"

using unlocktest::UnlockingSession;

namespace {

namespace fs = std::filesystem;

// Loads a small level made of the real zone and pile templates, so that template files, overrides
// and references are tested together with the code. The constructor builds a data folder that
// mixes links to the real templates with a level and rules written here, and Load turns it into a
// scene. The tests then pay, meet rules or spawn money, and two of them restart to see the state
// come back. Objects are found by their path in the scene, so renaming one in a template breaks
// these tests.
constexpr const char* kLevel = R"({"objects": [
  {"template": "Unlocking/NormalBuyZone", "name": "Desk2Zone",
   "overrides": {":NormalBuyZonePresenter": {"_guid": "Desk2Zone", "_totalCost": 5,
                                             "_unlockable": "@Desk2Slot:UnlockBuyZoneListener"}}},
  {"name": "Desk2Slot", "components": [{"type": "UnlockBuyZoneListener"}]},
  {"template": "Unlocking/LockedBuyZone", "name": "GraveyardZone", "position": [10, 0, 0],
   "overrides": {":LockedBuyZonePresenter": {"_guid": "GraveyardZone", "_totalCost": 5,
                                             "_unlockRules": ["asset:TwoGraves", "asset:Always"]}}},
  {"template": "Money/MoneyPile", "name": "Pile", "position": [-10, 0, 0],
   "overrides": {":MoneyZone": {"_moneyZoneSavKey": "Desk1Pile"}}}
]})";

class UnlockingData : public UnlockingSession {
protected:
    // The folder has to be complete before Load, which reads the level and the assets it names.
    UnlockingData() {
        // A data folder of the real templates and settings, plus a level and its rules.
        const fs::path data = dir / "level-data";
        fs::create_directories(data / "templates");
        fs::create_directories(data / "levels");
        fs::create_directories(data / "assets");
        const fs::path source = fs::path(BRIND_SOURCE_DIR) / "data";
        // Linked rather than copied, so the tests read the templates exactly as they stand in the
        // source tree.
        fs::create_directory_symlink(source / "templates/Money", data / "templates/Money");
        fs::create_directory_symlink(source / "templates/Unlocking", data / "templates/Unlocking");
        fs::create_symlink(source / "levels/ProjectSettings.json", data / "levels/ProjectSettings.json");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // fully written when Load reads them.
        std::ofstream(data / "levels/Shop.json") << kLevel;
        std::ofstream(data / "assets/GravesBuried.json") << R"({"type": "IntProgress", "fields": {"_saveKey": "Buried"}})";
        std::ofstream(data / "assets/TwoGraves.json")
            << R"({"type": "UnlockRule", "fields": {"_targetProgress": 2, "_progress": "asset:GravesBuried", "_icon": "grave"}})";
        std::ofstream(data / "assets/Always.json") << R"({"type": "AlwaysUnlockRule"})";
        Load();
    }
    // Members of this class are destroyed before the base destructor runs. Ending the session here
    // lets the world go while the assets its components listen to still exist.
    ~UnlockingData() override { End(); }

    void Load() {
        level = std::make_unique<engine::Resources>(dir / "level-data");
        unlocktest::RegisterTypes(*level);
        world->Own(std::make_unique<engine::SceneLoader>(world->scene(), *level)).LoadScene("Shop");
    }
    // The base call ends the old world first, since its components use the old assets. The
    // explicit reset matters as well: the assignment in Load would build the new set while the old
    // one was still alive.
    void Restart() override {
        UnlockingSession::Restart();
        level.reset(); // assets load again from the store, as in a new process
        Load();
    }
    engine::SceneObject* Find(const char* path) { return world->scene().Find(path); }
    template <class T> T* Find(const char* path) { return Find(path)->GetComponent<T>(); }
    // Returned by reference, so that adding to it changes the counter the rules and their rows are
    // listening to.
    IntProgress& Graves() { return level->LoadAsset<IntProgress>("GravesBuried"); }

    std::unique_ptr<engine::Resources> level;
};

TEST_F(UnlockingData, ANormalZoneFromTheTemplateIsPaidAndStaysPaid) {
    auto player = MakeWalkingPlayer(20);
    Frames(1);
    EXPECT_EQ(Find<engine::ui::Text>("Desk2Zone/View/Price/Amount")->text(), "5");
    player.MoveTo(Find("Desk2Zone")->transform().position());
    // After the wait of 0.75 s about 12 frames remain, enough for a price of 5 even at one coin a
    // frame.
    Seconds(1.f);
    EXPECT_EQ(player.wallet()->Value(), 15);
    EXPECT_TRUE(Find<UnlockBuyZoneListener>("Desk2Slot")->IsUnlocked());
    EXPECT_FALSE(Find("Desk2Zone/View")->activeSelf());
    // The object itself must exist, as its component is asked for; what the test rules out is a
    // Text on it.
    EXPECT_TRUE(Find<engine::ui::Text>("Desk2Zone/View/NewLabel") == nullptr);

    Restart();
    Frames(1);
    // No player is made after the restart, so the slot can only have been opened by the saved
    // record.
    EXPECT_TRUE(Find<UnlockBuyZoneListener>("Desk2Slot")->IsUnlocked());
    EXPECT_FALSE(Find("Desk2Zone/View")->activeSelf());
}

TEST_F(UnlockingData, ALockedZoneFromTheTemplateShowsItsRulesUntilTheyHold) {
    auto player = MakeWalkingPlayer(20);
    Frames(1);
    // The rows come in the order of the zone's rule list: the counted rule first, then the one
    // that needs no counter.
    const auto rows = Find("GraveyardZone/Rules")->GetComponentsInChildren<UnlockRuleView>();
    ASSERT_EQ(rows.size(), 2u);
    auto text = [](UnlockRuleView* row) { return row->object().Find("Value")->GetComponent<engine::ui::Text>()->text(); };
    EXPECT_EQ(text(rows[0]), "0/2");
    EXPECT_EQ(text(rows[1]), "Yep");
    EXPECT_EQ(rows[0]->object().Find("Icon")->GetComponent<engine::ui::Image>()->sprite(), "grave");
    EXPECT_FALSE(Find("GraveyardZone/View/Price")->activeSelf());
    EXPECT_TRUE(Find<engine::MeshRenderer>("GraveyardZone/View/Lock")->enabled());

    player.MoveTo(Find("GraveyardZone")->transform().position());
    Seconds(1.f);
    EXPECT_FLOAT_EQ(Find<engine::ui::Group>("GraveyardZone/Rules")->alpha(), 1.f);
    // A full second of standing would have paid the 5 in a normal zone; here the unmet rule holds
    // the payment back.
    EXPECT_EQ(player.wallet()->Value(), 20);

    // Row, price and lock are checked without a frame in between, so they have to follow the
    // counter directly.
    Graves().Add(2);
    EXPECT_EQ(text(rows[0]), "Yep");
    EXPECT_TRUE(Find("GraveyardZone/View/Price")->activeSelf());
    EXPECT_FALSE(Find<engine::MeshRenderer>("GraveyardZone/View/Lock")->enabled());
    // The player has not moved since the rules were met: payment must start without leaving and
    // entering again.
    Seconds(1.f);
    EXPECT_EQ(player.wallet()->Value(), 15);
    EXPECT_FALSE(Find("GraveyardZone/View")->activeSelf());
}

TEST_F(UnlockingData, APileFromTheTemplateCountsItsBillsAndBringsThemBack) {
    auto* pile = Find<MoneyZone>("Pile");
    Frames(1);
    pile->SpawnMoney(3);
    Frames(4);
    EXPECT_EQ(pile->DollarsValue(), 3);
    EXPECT_EQ(Find<engine::ui::Text>("Pile/Counter/Label")->text(), "3");

    Restart();
    Frames(5);
    // Nothing is spawned after the restart, so the 3 bills come from what the pile saved under its
    // own key.
    EXPECT_EQ(Find<MoneyZone>("Pile")->DollarsValue(), 3);
    EXPECT_EQ(Find<engine::ui::Text>("Pile/Counter/Label")->text(), "3");
}

} // namespace
