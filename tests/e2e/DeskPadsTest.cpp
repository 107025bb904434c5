// The first cash desk of the real level, headless: every pad marked behind it delivers an item of
// its kind from the player's stack to the customer the spawner sent, and what it delivers lands on
// the desk. The pile beside the desk takes no delivery, so it does not look like a pad.
#include "PlayedLevel.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "customers/CashDesk.h"
#include "customers/CashDeskList.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "customers/PurchaseList.h"
#include "money/MoneyZone.h"
#include "platform/rendermodel/MeshRenderer.h"
#include "stacks/Items.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/Stackable.h"

namespace {

struct Pad {
    const char* zone;     // the pad's object under the desk
    const char* item;     // what the player brings
    StackableType kind;   // what the order counts
};

constexpr Pad kPads[] = {
    {"CoffinZone", "Items/Coffin", StackableType::Coffin},
    {"TombstoneZone", "Items/Tombstone", StackableType::Tombstone},
};

class DeskPads : public PlayedLevel {
protected:
    void SetUp() override {
        PlayedLevel::SetUp();
        if (HasFatalFailure()) return;
        auto* desks = world->scene().Find("Shop/CashDesks")->GetComponent<CashDeskList>();
        spawner = world->scene().Find("Shop/CustomerSpawner")->GetComponent<CustomerSpawner>();
        ASSERT_TRUE(world->RunUntil([&] { return desks->Count() == 1; }, 2.f));
        desk = desks->Data().front();
    }
    // The first customer the spawner sends, once the desk takes deliveries for it.
    Customer* Served() {
        EXPECT_TRUE(world->RunUntil([&] { return spawner->SpawnedCount() >= 1; }, 5.f));
        Customer* c = spawner->SpawnedCount() ? spawner->SpawnedCustomers().front().Get() : nullptr;
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        EXPECT_TRUE(world->RunUntil([&] { return desk->ActiveCustomer() == c && desk->Active(); }, 30.f));
        return c;
    }
    // Flat on the desk's top, not on the floor beside it.
    void ExpectOnTheDesk(const Stackable& item, const char* what) {
        const engine::SceneObject* top = desk->object().Find("Top");
        ASSERT_NE(top, nullptr);
        const glm::vec3 at = item.transform().position() - top->transform().position();
        const glm::vec3 half = top->transform().lossyScale() * 0.5f;
        EXPECT_LE(std::abs(at.x), half.x) << what << " lies " << at.x << " m along the desk";
        EXPECT_LE(std::abs(at.z), half.z) << what << " lies " << at.z << " m across the desk";
        EXPECT_GE(at.y, 0.f) << what << " is below the desk's top";
    }

    CustomerSpawner* spawner = nullptr;
    CashDesk* desk = nullptr;
};

TEST_F(DeskPads, EveryPadBehindTheFirstDeskDeliversAnItemOfItsKindOntoTheDesk) {
    // Every pad of the desk is one of the table's.
    std::map<std::string, const Pad*> pads;
    for (const Pad& p : kPads) pads[p.zone] = &p;
    for (StackInteractableZoneView* view : desk->object().GetComponentsInChildren<StackInteractableZoneView>(true))
        EXPECT_TRUE(pads.count(view->object().name())) << view->object().name() << " is a pad nobody tested";

    Customer* customer = Served();
    ASSERT_NE(customer, nullptr);
    // An order naming every pad's kind, one more of each than the pads bring, so that the desk
    // stays open throughout (tombstones are not sold until their workshop is built).
    PurchaseList* order = customer->PurchaseList();
    for (const Pad& pad : kPads) order->Add(pad.kind, 1);
    for (const Pad& pad : kPads) {
        SCOPED_TRACE(pad.zone);
        const int32_t wanted = order->Count(pad.kind);
        Stackable* item = engine::Instantiate(resources->LoadTemplate<Stackable>(pad.item), PlayerAt(),
                                              glm::quat(1.f, 0.f, 0.f, 0.f));
        stack->AddToStack(item);
        engine::Ref<Stackable> brought(item);
        world->RunFor(0.5f);

        engine::SceneObject* zone = desk->object().Find(pad.zone);
        ASSERT_NE(zone, nullptr);
        ASSERT_TRUE(WalkVia({{-5.4f, 0.f, 10.6f}, {At(zone).x, 0.f, 10.6f}}));
        ASSERT_TRUE(WalkTo(At(zone)));
        ASSERT_TRUE(world->RunUntil([&] { return stack->CalculateCount(pad.kind) == 0; }, 3.f))
            << "the pad took nothing from the player";
        EXPECT_EQ(order->Count(pad.kind), wanted - 1);
        world->RunFor(0.5f); // the flight onto the desk
        // A coffin merges with the body on its place into a new coffin; a tombstone stays itself.
        if (pad.kind == StackableType::Tombstone) {
            ASSERT_TRUE(brought);
            EXPECT_EQ(desk->TombstoneStack()->CalculateCount(StackableType::Tombstone), 1);
            ExpectOnTheDesk(*brought, pad.item);
        }
        for (const auto& place : desk->CoffinStacks())
            for (const Stackable* onPlace : place->Data()) ExpectOnTheDesk(*onPlace, "an item on a coffin place");
        ASSERT_TRUE(WalkTo(At(zone) + glm::vec3(0.f, 0.f, 1.8f)));
    }
}

// A pad's look: a flat square on the floor, of the pads' colour whatever its transparency.
bool LooksLikeAPad(const engine::MeshRenderer& mesh, const glm::vec3& padColour) {
    const glm::vec3 size = mesh.object().transform().lossyScale();
    const bool flatSquare = size.y < 0.05f && std::abs(size.x - size.z) < 0.3f && size.x > 1.f;
    return flatSquare && glm::vec3(mesh.color()) == padColour;
}

TEST_F(DeskPads, ThePileBesideTheDeskDoesNotLookLikeAPad) {
    world->RunFor(1.5f); // the desk has grown to its size
    engine::SceneObject* underlay = desk->object().Find("CoffinZone/Underlay");
    ASSERT_NE(underlay, nullptr);
    const auto* padMesh = underlay->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(padMesh, nullptr);
    const glm::vec3 pad(padMesh->color());
    ASSERT_TRUE(LooksLikeAPad(*padMesh, pad));
    engine::SceneObject* pile = &desk->GetMoneyZone()->object();
    for (engine::MeshRenderer* mesh : pile->GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_FALSE(LooksLikeAPad(*mesh, pad)) << mesh->object().name() << " of the pile looks like a pad";
}

// Once bouquets sell, each body the customer lays on the desk goes into its coffin and the coffin
// into flowers, whichever the player brings first: the customer takes away flower coffins only,
// each named for one of its bodies' urns, and no body of its own.
struct Bringing {
    const char* name;
    // The k-th item the player brings, for an order of `count` coffins and as many bouquets.
    StackableType (*kth)(int k, int count);
};

void PrintTo(const Bringing& bringing, std::ostream* os) { *os << bringing.name; }

constexpr Bringing kBringings[] = {
    {"BouquetsFirst", [](int k, int n) { return k < n ? StackableType::Bouquet : StackableType::Coffin; }},
    {"CoffinsFirst", [](int k, int n) { return k < n ? StackableType::Coffin : StackableType::Bouquet; }},
    {"ABouquetThenACoffinInTurn", [](int k, int) { return k % 2 == 0 ? StackableType::Bouquet : StackableType::Coffin; }},
    {"ACoffinThenABouquetInTurn", [](int k, int) { return k % 2 == 0 ? StackableType::Coffin : StackableType::Bouquet; }},
};

class DeskWithBouquets : public DeskPads, public ::testing::WithParamInterface<Bringing> {
protected:
    void BeforeLoad() override {
        for (const char* bought : {"BuyGraveyard", "BuyBouquetWorkshop"})
            world->store().SetString(bought, R"({"_dynamicCost": {"_totalCost": 100, "_currentCost": 0}})");
    }
    void Give(StackableType kind) {
        const char* item = kind == StackableType::Coffin ? "Items/Coffin" : "Items/Bouquet";
        stack->AddToStack(engine::Instantiate(resources->LoadTemplate<Stackable>(item), PlayerAt(),
                                              glm::quat(1.f, 0.f, 0.f, 0.f)));
    }
};

TEST_P(DeskWithBouquets, EveryBodyLeavesTheDeskInAFlowerCoffinNamedForItsUrn) {
    const Bringing& bringing = GetParam();
    // The customer the spawner sends, as the desk takes it: its bodies and the urns they are to become.
    ASSERT_TRUE(world->RunUntil([&] { return desk->ActiveCustomer() != nullptr; }, 30.f));
    Customer* customer = desk->ActiveCustomer();
    std::vector<std::string> urns;
    for (const Stackable* s : customer->Stack()->Data())
        if (const auto* body = dynamic_cast<const DeadBody*>(s)) urns.push_back(body->UrnTemplate().name());
    const int count = static_cast<int>(urns.size());
    ASSERT_GE(count, 1);
    for (const std::string& urn : urns) ASSERT_FALSE(urn.empty()) << "a body that becomes no urn";
    PurchaseList* order = customer->PurchaseList();
    ASSERT_EQ(order->Count(StackableType::Coffin), count);
    ASSERT_EQ(order->Count(StackableType::Bouquet), count) << "bouquets are not on sale";

    // On the pad with the first item before the desk opens, so that it goes the moment it can.
    Give(bringing.kth(0, count));
    engine::SceneObject* zone = desk->object().Find("CoffinZone");
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(WalkVia({{-5.4f, 0.f, 10.6f}, {At(zone).x, 0.f, 10.6f}}));
    ASSERT_TRUE(WalkTo(At(zone)));
    for (int k = 0; k < 2 * count; ++k) {
        ASSERT_TRUE(world->RunUntil([&] { return stack->Count() == 0; }, 10.f)) << "the pad took nothing of item " << k;
        // What reaches the desk is for bodies that lie on it.
        EXPECT_EQ(customer->Stack()->CalculateCount(StackableType::DeadBody), 0)
            << "the desk took item " << k << " while the customer still carried its bodies";
        if (k + 1 < 2 * count) Give(bringing.kth(k + 1, count)); // the next one at once
    }
    ASSERT_TRUE(order->Empty());
    ASSERT_TRUE(world->RunUntil([&] { return desk->Free(); }, 10.f)) << "the customer never took its goods";

    std::vector<std::string> named;
    for (const Stackable* s : customer->Stack()->Data()) {
        EXPECT_EQ(s->Type(), StackableType::FlowerCoffin) << "the customer took away a " << ToString(s->Type());
        if (const auto* coffin = dynamic_cast<const Coffin*>(s)) named.push_back(coffin->UrnTemplate().name());
    }
    std::sort(urns.begin(), urns.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, urns) << "the coffins taken away are not named for the bodies' urns";
    for (const auto& place : desk->CoffinStacks()) EXPECT_EQ(place->Count(), 0) << "left on the desk";
}

INSTANTIATE_TEST_SUITE_P(WhicheverComesFirst, DeskWithBouquets, ::testing::ValuesIn(kBringings),
                         [](const ::testing::TestParamInfo<Bringing>& info) { return std::string(info.param.name); });

} // namespace
