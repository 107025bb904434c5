// Graves across relaunches of the real level: one save outlives several loads of the level. A
// creature lays its goods in two graves, the player buries one, and the next launch finds one
// grave buried, one holding its coffin and tombstone and one open, with the graves-dug counter
// where the first game left it.
#include "../graveyard/ServedCustomer.h"
#include "PlayedLevel.h"

#include <map>
#include <ostream>
#include <string>

#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/JoinGraveyardQueue.h"
#include "graveyard/Grave.h"
#include "graveyard/GraveList.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "platform/input/Keys.h"
#include "platform/store/MemoryStore.h"

namespace {

using engine::Key;

constexpr const char* kDugKey = "GravesDugProgress";

// What a grave shows a player: open and empty, holding goods ready to bury, or buried.
enum class Seen { Open, Holding, Buried };
void PrintTo(Seen s, std::ostream* os) { *os << (s == Seen::Open ? "open" : s == Seen::Holding ? "holding" : "buried"); }

class KeptGraves : public PlayedLevel {
protected:
    void BeforeLoad() override {
        // The save file of every launch of this test: it outlives the worlds.
        engine::KeyValueStore::SetCurrent(&save);
        for (const char* entrance : {"BuyGraveyard", "BuyCrematorium"})
            save.SetString(entrance, R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 0}})");
    }
    void SetUp() override {
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        Find();
    }
    // The game quits and starts again on the same save.
    void Relaunch() {
        save.Flush();
        world.reset();
        resources.reset();
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        Find();
    }
    void Find() {
        digger = player->GetComponent<Gravedigger>();
        references = world->scene().Find("Shop/CharacterReferences")->GetComponent<CharacterReferences>();
        graves = references->GravesContainer();
        ASSERT_NE(graves, nullptr);
        // Past every grave's opening and its joining the graveyard.
        ASSERT_TRUE(world->RunUntil([&] { return graves->Graves().size() == 3u; }, 5.f));
        world->RunFor(2.5f);
    }

    // The grave that grew on the buy zone `buyZone`.
    Grave* GraveOf(const char* buyZone) const {
        for (const auto& g : graves->Graves())
            for (const engine::SceneObject* o = g ? &g->object() : nullptr; o; o = o->parent())
                if (o->name() == buyZone) return g.Get();
        ADD_FAILURE() << "no grave of " << buyZone;
        return nullptr;
    }
    static int Stones(const Grave& g) {
        return g.object().Find("StoneStack")->GetComponent<StackPresenter>()->Count();
    }
    static Seen SeenOf(const Grave& g) {
        if (g.Buried()) return Seen::Buried;
        return g.HasCoffin() ? Seen::Holding : Seen::Open;
    }
    void ExpectGraves(const std::map<std::string, Seen>& expected, const char* when) {
        for (const auto& [zone, seen] : expected) {
            const Grave* g = GraveOf(zone.c_str());
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(SeenOf(*g), seen) << zone << ", " << when;
            EXPECT_EQ(Stones(*g), seen == Seen::Open ? 0 : 1) << zone << ", " << when;
            // Only an open grave takes goods; only one holding them can be buried.
            EXPECT_EQ(g->Dug(), seen != Seen::Buried) << zone << ", " << when;
            EXPECT_EQ(g->CanInteract(), seen == Seen::Holding) << zone << ", " << when;
        }
    }

    // The player walks into the grave from its customer's side and digs until it is buried.
    void Bury(Grave& g) {
        ASSERT_TRUE(WalkTo(g.PlacePoint()->position() + glm::vec3(0.f, 0.f, -0.6f), 0.3f));
        Hold(Key::W, true);
        ASSERT_TRUE(world->RunUntil([&] { return digger->Interacting(); }, 3.f));
        Release();
        ASSERT_TRUE(world->RunUntil([&] { return g.Buried() && !digger->Interacting(); }, 5.f));
        ASSERT_TRUE(WalkTo(g.PlacePoint()->position() + glm::vec3(0.f, 0.f, -1.2f), 0.3f));
    }
    bool WalkToTheGraveyard() { return WalkVia({{0.f, 0.f, -4.5f}, {13.f, 0.f, -4.5f}, {17.f, 0.f, -4.5f}}); }

    engine::MemoryStore save;
    Gravedigger* digger = nullptr;
    CharacterReferences* references = nullptr;
    GravesContainer* graves = nullptr;
};

TEST_F(KeptGraves, ABuriedGraveStaysBuriedAndAFilledOneFilledAcrossRelaunchesAndEachGraveIsCountedOnce) {
    EXPECT_EQ(save.GetInt(kDugKey), 3);

    // A creature from a desk with two coffins and two tombstones fills the first two graves.
    Customer* creature = gravetest::ServedCustomer(
        *resources, references, "Customers/CreatureCustomer", At("Graveyard/Door") + glm::vec3(2.f, 0.f, 0.f),
        {"Items/Coffin", "Items/Coffin", "Items/Tombstone", "Items/Tombstone"}, [this] { world->Step(); },
        "Items/CreatureUrn");
    creature->Transit(creature->object().GetComponentInChildren<JoinGraveyardQueue>());
    engine::Ref<Customer> alive(creature);
    ASSERT_TRUE(world->RunUntil([&] { return !alive; }, 60.f));

    ASSERT_TRUE(WalkToTheGraveyard());
    Grave* first = GraveOf("BuyGrave1");
    ASSERT_NE(first, nullptr);
    Bury(*first);
    if (HasFatalFailure()) return;
    ExpectGraves({{"BuyGrave1", Seen::Buried}, {"BuyGrave2", Seen::Holding}, {"BuyGrave3", Seen::Open}},
                 "in the first game");

    Relaunch();
    if (HasFatalFailure()) return;
    ExpectGraves({{"BuyGrave1", Seen::Buried}, {"BuyGrave2", Seen::Holding}, {"BuyGrave3", Seen::Open}},
                 "after a relaunch");
    EXPECT_EQ(save.GetInt(kDugKey), 3);
    // The open grave is still there for the next customer.
    EXPECT_TRUE(graves->HasEmptyGrave());

    // What was left to bury is buried in the second game, and kept for the third.
    ASSERT_TRUE(WalkToTheGraveyard());
    Grave* second = GraveOf("BuyGrave2");
    ASSERT_NE(second, nullptr);
    Bury(*second);
    if (HasFatalFailure()) return;

    for (int launch = 3; launch <= 5; ++launch) {
        Relaunch();
        if (HasFatalFailure()) return;
        const std::string when = "in game " + std::to_string(launch);
        ExpectGraves({{"BuyGrave1", Seen::Buried}, {"BuyGrave2", Seen::Buried}, {"BuyGrave3", Seen::Open}},
                     when.c_str());
        EXPECT_EQ(save.GetInt(kDugKey), 3) << when;
    }
}

// A save from before graves kept their state: the graves were bought and counted, but nothing says
// what became of them. They open again, without being counted a second time.
TEST_F(KeptGraves, GravesOfASaveThatKeptNoStateOpenAgainWithoutBeingCountedAgain) {
    ASSERT_EQ(save.GetInt(kDugKey), 3);
    for (const char* zone : {"BuyGrave1", "BuyGrave2", "BuyGrave3"}) save.DeleteKey(GraveList::GraveSaveKey(zone));

    Relaunch();
    if (HasFatalFailure()) return;
    ExpectGraves({{"BuyGrave1", Seen::Open}, {"BuyGrave2", Seen::Open}, {"BuyGrave3", Seen::Open}}, "reopened");
    EXPECT_EQ(save.GetInt(kDugKey), 3);
    for (const char* zone : {"BuyGrave1", "BuyGrave2", "BuyGrave3"})
        EXPECT_TRUE(save.HasKey(GraveList::GraveSaveKey(zone))) << zone << " is kept from now on";
}

} // namespace
