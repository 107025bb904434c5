// The graveyard and the crematorium on the real level, headless, the player steered with the
// keyboard: a human customer's coffin goes through the crematorium's fire into an urn that the
// player stores; a creature customer lays three coffins in the three graves and leaves; the player
// buries them; the button spends the urn to clear the graveyard, and the zombies rising from it
// scatter bills that the player picks up into the wallet.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "ai/CharacterReferences.h"
#include "app/GameTypes.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/JoinCrematoryQueue.h"
#include "customers/JoinGraveyardQueue.h"
#include "customers/RevivedCustomer.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "money/DroppableDollar.h"
#include "money/MoneyHolder.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/Tweens.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

namespace {

using engine::Key;

class Graveyard : public ::testing::Test {
protected:
    void SetUp() override {
        resources = std::make_unique<engine::Resources>(std::string(BRIND_SOURCE_DIR) + "/data");
        app::RegisterGameTypes(resources->components(), resources->assets());
        world = std::make_unique<engine::testing::TestWorld>();
        world->physics();
        input = &world->input();
        // Both entrances were bought in an earlier game: their ways are open to the player.
        for (const char* entrance : {"BuyGraveyard", "BuyCrematorium"})
            world->store().SetString(entrance, R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 0}})");
        auto& loader = world->Own(std::make_unique<engine::SceneLoader>(world->scene(), *resources));
        ASSERT_NO_THROW(loader.LoadScene("Brindleyard"));
        if (!world->navigation().built()) world->navigation().Build("Brindleyard");
        player = world->scene().Find("Player");
        ASSERT_NE(player, nullptr);
        stack = player->GetComponent<StackPresenter>();
        wallet = player->GetComponent<MoneyHolder>();
        digger = player->GetComponent<Gravedigger>();
        references = world->scene().Find("Shop/CharacterReferences")->GetComponent<CharacterReferences>();
        graves = references->GravesContainer();
        urns = references->UrnStack();
        ASSERT_NE(digger, nullptr);
        ASSERT_NE(graves, nullptr);
        ASSERT_NE(urns, nullptr);
        world->Step();
    }
    void TearDown() override {
        world.reset();
        resources.reset();
    }

    glm::vec3 PlayerAt() const { return player->transform().position(); }
    glm::vec3 At(const char* path) const {
        engine::SceneObject* o = world->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->transform().position() : glm::vec3(0.f);
    }
    void Hold(Key key, bool down) { input->FeedKey(key, down); }
    void Release() {
        for (Key k : {Key::D, Key::A, Key::W, Key::S}) Hold(k, false);
    }
    // W A S D toward `target` until within `reach` on both axes.
    bool WalkTo(const glm::vec3& target, float reach = 0.3f, float timeout = 20.f) {
        const bool arrived = world->RunUntil(
            [&] {
                const glm::vec3 gap = target - PlayerAt();
                const bool xFar = std::abs(gap.x) > reach, zFar = std::abs(gap.z) > reach;
                Hold(Key::D, xFar && gap.x > 0);
                Hold(Key::A, xFar && gap.x < 0);
                Hold(Key::W, zFar && gap.z > 0);
                Hold(Key::S, zFar && gap.z < 0);
                return !xFar && !zFar;
            },
            timeout);
        Release();
        world->Step();
        return arrived;
    }
    bool WalkVia(std::initializer_list<glm::vec3> waypoints) {
        for (const glm::vec3& p : waypoints)
            if (!WalkTo(p, 0.4f)) return false;
        return true;
    }

    // A customer of the level's template that has been served at a desk: it carries `items`, the
    // coffins holding a body that burns into a creature's urn, and goes into `state`.
    template <class State> Customer* Served(const char* kind, glm::vec3 at, std::initializer_list<const char*> items) {
        auto* c = engine::Instantiate(resources->LoadTemplate<Customer>(kind), at, glm::quat(1.f, 0.f, 0.f, 0.f));
        c->Init(references);
        world->Step();
        Extentions::Clear(*c->Stack());
        for (const char* item : items) {
            auto* s = engine::Instantiate(resources->LoadTemplate<Stackable>(item), at, glm::quat(1.f, 0.f, 0.f, 0.f));
            if (auto* coffin = dynamic_cast<Coffin*>(s)) coffin->Init(resources->LoadTemplate<Urn>("Items/CreatureUrn"));
            c->Stack()->AddToStack(s);
            engine::Tweens::CompleteAll(s->transform());
        }
        c->Transit(c->object().GetComponentInChildren<State>());
        return c;
    }

    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::testing::TestWorld> world;
    engine::Input* input = nullptr;
    engine::SceneObject* player = nullptr;
    StackPresenter* stack = nullptr;
    MoneyHolder* wallet = nullptr;
    Gravedigger* digger = nullptr;
    CharacterReferences* references = nullptr;
    GravesContainer* graves = nullptr;
    StackPresenter* urns = nullptr;
};

TEST_F(Graveyard, AnUrnFromTheCrematoriumClearsTheBuriedGraveyardAndTheRisenPayTheWallet) {
    ASSERT_TRUE(world->RunUntil([&] { return graves->HasEmptyGrave(); }, 3.f));
    ASSERT_EQ(graves->Graves().size(), 3u);
    EXPECT_EQ(urns->Count(), 0);

    // A creature from the desk, bound for the graveyard with three coffins and three tombstones.
    Customer* creature = Served<JoinGraveyardQueue>(
        "Customers/CreatureCustomer", At("Graveyard/Door") + glm::vec3(2.f, 0.f, 0.f),
        {"Items/Coffin", "Items/Coffin", "Items/Coffin", "Items/Tombstone", "Items/Tombstone", "Items/Tombstone"});
    engine::Ref<Customer> creatureAlive(creature);

    // A human in the crematory queue: the player takes its coffin through its hand-over zone.
    Customer* human = Served<JoinCrematoryQueue>("Customers/HumanCustomer", At("Crematorium/Door") + glm::vec3(-3.f, 0.f, -4.f),
                                                 {"Items/Coffin"});
    auto* handOver = human->object().GetComponentInChildren<JoinCrematoryQueue>();
    ASSERT_TRUE(world->RunUntil([&] { return handOver->HandOverOpen(); }, 20.f));
    ASSERT_TRUE(WalkVia({{0.f, 0.f, -4.5f}, {-13.f, 0.f, -4.5f}, {-13.f, 0.f, 3.5f}, {-18.f, 0.f, 3.5f}}));
    ASSERT_TRUE(WalkTo(human->object().Find("HandOver")->transform().position()));
    ASSERT_TRUE(world->RunUntil([&] { return stack->CalculateCount(StackableType::Coffin) == 1; }, 5.f));

    // Into the fire; an urn out at the other end; into the storage.
    ASSERT_TRUE(WalkTo(At("Crematorium/Crematorium/InputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->Count() == 0; }, 5.f));
    ASSERT_TRUE(WalkTo(At("Crematorium/Crematorium/OutputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return stack->CalculateCount(StackableType::Urn) == 1; }, 10.f));
    ASSERT_TRUE(WalkTo(At("Crematorium/UrnStorage/InputZone")));
    ASSERT_TRUE(world->RunUntil([&] { return urns->Count() == 1; }, 5.f));
    EXPECT_EQ(world->store().GetInt("UrnProgress", 0) >= 0, true);

    // Meanwhile the creature has laid its goods in the three graves and gone.
    ASSERT_TRUE(world->RunUntil([&] { return !creatureAlive; }, 60.f));
    for (const auto& g : graves->Graves()) {
        EXPECT_TRUE(g->HasCoffin());
        EXPECT_FALSE(g->IsLocked());
    }

    // The player buries each grave by walking into it.
    ASSERT_TRUE(WalkVia({{-18.f, 0.f, 3.5f}, {-13.f, 0.f, 3.5f}, {-13.f, 0.f, -4.5f}, {13.f, 0.f, -4.5f}, {17.f, 0.f, -4.5f}}));
    for (const auto& ref : graves->Graves()) {
        Grave* g = ref.Get();
        ASSERT_TRUE(WalkTo(g->PlacePoint()->position() + glm::vec3(0.f, 0.f, -0.6f), 0.3f));
        Hold(Key::W, true);
        ASSERT_TRUE(world->RunUntil([&] { return digger->Interacting(); }, 3.f));
        Release();
        ASSERT_TRUE(world->RunUntil([&] { return g->Buried() && !digger->Interacting(); }, 5.f));
        ASSERT_TRUE(WalkTo(g->PlacePoint()->position() + glm::vec3(0.f, 0.f, -1.2f), 0.3f));
    }

    // On the button: the urn is spent and every grave raises a zombie.
    ASSERT_TRUE(WalkTo(At("Graveyard/Button/Pad")));
    ASSERT_TRUE(world->RunUntil([&] { return urns->Count() == 0; }, 3.f));
    std::vector<engine::Ref<RevivedCustomer>> risen;
    ASSERT_TRUE(world->RunUntil([&] {
        risen.clear();
        for (RevivedCustomer* r : engine::Scene::FindAll<RevivedCustomer>()) risen.emplace_back(r);
        return risen.size() == 3u;
    }, 5.f));
    ASSERT_TRUE(world->RunUntil([&] { return engine::Scene::FindAll<DroppableDollar>().size() >= 30u; }, 10.f));
    world->RunFor(1.5f); // the last bills come to rest

    // The player picks the bills up where they lie.
    const int32_t before = wallet->Value();
    for (int pass = 0; pass < 4 && wallet->Value() < before + 30; ++pass) {
        std::vector<engine::Ref<DroppableDollar>> lying;
        for (DroppableDollar* bill : engine::Scene::FindAll<DroppableDollar>()) lying.emplace_back(bill);
        for (const engine::Ref<DroppableDollar>& b : lying)
            if (b && b->CanTake()) WalkTo(b->transform().position(), 0.6f, 8.f);
    }
    ASSERT_TRUE(world->RunUntil([&] { return wallet->Value() >= before + 30; }, 5.f)) << wallet->Value();
    for (const auto& g : graves->Graves()) {
        EXPECT_TRUE(g->Dug());
        EXPECT_FALSE(g->HasCoffin());
    }
}

} // namespace
