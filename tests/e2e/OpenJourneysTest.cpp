// The real level from an empty save: every customer the spawner may send at the start has a
// journey that ends at stations standing open, which the player can walk to. A customer waiting on
// something not yet bought waits for good, and the spawner, which waits for its opening customers
// to go before it sends more, would then send nobody again.
#include "PlayedLevel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ai/State.h"
#include "customers/CashDesk.h"
#include "customers/CashDeskList.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomersContent.h"
#include "customers/JoinCrematoryQueue.h"
#include "customers/JoinGraveyardQueue.h"
#include "customers/JoinShopQueue.h"
#include "customers/LeaveState.h"
#include "customers/ShopQueues.h"
#include "customers/TakeCashDeskState.h"
#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "graveyard/UrnContainer.h"
#include "levels/WayBarrier.h"
#include "platform/data/Template.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "production/Conveyor.h"

namespace {

class OpenJourneys : public PlayedLevel {
protected:
    // Whether the player, walking the floor from where he starts, reaches `to` without crossing a
    // bar that still stands (bars are not in the navigation mesh: customers walk through them).
    bool PlayerReaches(const glm::vec3& to, std::string& why) const {
        std::vector<glm::vec3> corners;
        const glm::vec3 from = At("PlayerSpawn");
        if (world->navigation().FindPath(from, to, corners) != engine::NavPathStatus::Complete) {
            why = "no way on the floor";
            return false;
        }
        std::vector<const engine::BoxCollider*> bars;
        for (WayBarrier* bar : engine::Scene::FindAll<WayBarrier>())
            if (bar->object().activeInHierarchy())
                if (auto* box = bar->object().GetComponent<engine::BoxCollider>()) bars.push_back(box);
        glm::vec3 last = from;
        for (const glm::vec3& corner : corners) {
            for (float t = 0.f; t <= 1.f; t += 0.02f) {
                const glm::vec3 p = last + (corner - last) * t;
                for (const engine::BoxCollider* box : bars) {
                    const glm::vec3 local = box->transform().InverseTransformPoint(p) - box->center();
                    const glm::vec3 half = box->size() * 0.5f;
                    if (std::abs(local.x) <= half.x && std::abs(local.z) <= half.z) {
                        why = "barred by " + box->object().name();
                        return false;
                    }
                }
            }
            last = corner;
        }
        return true;
    }

    void ExpectOpen(const char* what, const engine::SceneObject* station, const std::string& customer) {
        ASSERT_NE(station, nullptr) << customer << ": no " << what << " in the references";
        EXPECT_TRUE(station->activeInHierarchy()) << customer << ": the " << what << " is not standing";
        std::string why;
        EXPECT_TRUE(PlayerReaches(station->transform().position(), why)) << customer << ": the " << what << ", " << why;
    }
};

TEST_F(OpenJourneys, EveryJourneyOfEveryCustomerAvailableAtTheStartEndsAtStationsThePlayerCanReach) {
    ASSERT_TRUE(world->navigation().built()) << world->navigation().lastBuildError();
    auto* refs = world->scene().Find("Shop/CharacterReferences")->GetComponent<CharacterReferences>();
    ASSERT_NE(refs, nullptr);
    ASSERT_NE(refs->GravesContainer(), nullptr);
    // The buy zones that pay themselves off have done so, and their graves have grown, before the
    // first customer comes.
    world->RunUntil([&] { return refs->GravesContainer()->HasEmptyGrave(); }, 1.9f);
    auto& content = resources->LoadAsset<CustomersContent>("Customers/CustomersContent");

    std::vector<CustomerType> kinds;
    for (const Pair& entry : content.Customers()) {
        if (!entry.Available()) continue;
        kinds.push_back(entry.Kind());
        const std::string name = entry.Customer.name();
        // The template's own states say where its journey goes.
        engine::SceneObject* holder = world->scene().CreateObject("JourneyProbe");
        holder->HoldActivation();
        const Customer* copy = engine::Instantiate(entry.Customer, holder);
        int states = 0;
        for (State* state : copy->object().GetComponentsInChildren<State>()) {
            ++states;
            if (dynamic_cast<JoinShopQueue*>(state)) {
                ASSERT_NE(refs->ShopQueues(), nullptr);
                ExpectOpen("shop queue", &refs->ShopQueues()->object(), name);
            } else if (dynamic_cast<TakeCashDeskState*>(state)) {
                ASSERT_NE(refs->CashDesks(), nullptr);
                bool anyDesk = false;
                for (CashDesk* desk : engine::Scene::FindAll<CashDesk>()) {
                    if (!desk->object().activeInHierarchy()) continue;
                    anyDesk = true;
                    ExpectOpen("cash desk", &desk->object(), name);
                }
                EXPECT_TRUE(anyDesk) << name << ": no cash desk stands";
            } else if (dynamic_cast<JoinGraveyardQueue*>(state)) {
                ASSERT_NE(refs->GraveyardQueue(), nullptr);
                ExpectOpen("graveyard queue", &refs->GraveyardQueue()->object(), name);
                EXPECT_TRUE(refs->GravesContainer()->HasEmptyGrave()) << name << ": no open grave";
                for (const auto& grave : refs->GravesContainer()->Graves())
                    if (grave) ExpectOpen("grave", &grave->object(), name);
            } else if (dynamic_cast<JoinCrematoryQueue*>(state)) {
                ASSERT_NE(refs->CrematoryQueue(), nullptr);
                ExpectOpen("crematory queue", &refs->CrematoryQueue()->object(), name);
                ASSERT_NE(refs->CrematoryConveyor(), nullptr);
                ExpectOpen("crematorium", &refs->CrematoryConveyor()->object(), name);
                ExpectOpen("urn storage", refs->UrnStorage(), name);
            } else if (dynamic_cast<LeaveState*>(state)) {
                ExpectOpen("exit", refs->ExitPoint(), name);
            }
        }
        EXPECT_GT(states, 0) << name;
        world->scene().DestroyImmediate(holder);
    }
    // Both kinds come from the start: each carries the other kind's bodies.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CustomerType::Human), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CustomerType::Creature), kinds.end());
}

} // namespace
