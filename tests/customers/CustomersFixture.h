#pragma once
// A small shop built in code around the real customer and desk templates: a floor with a mesh,
// shop queues, a desk list fed by a stand-in buy zone, an exit, and the shared references.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/types/GameTypes.h"
#include "core/UnlockedEventSource.h"
#include "customers/CashDesk.h"
#include "customers/CashDeskList.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/ShopQueues.h"
#include "money/MoneyZone.h"
#include "platform/data/Resources.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/Tweens.h"

// Has no behaviour of its own: it carries the Unlocked event, which Desk() raises by hand.
struct StandInBuyZone : engine::Component, UnlockedEventSource {};

class CustomersTest : public ::testing::Test {
protected:
    CustomersTest() : resources(std::string(BRIND_SOURCE_DIR) + "/data") {
        // Types are registered before the world exists and before a template is loaded, since
        // templates are built from registered components. That is why world is a pointer filled in
        // here and not a plain member.
        app::RegisterGameTypes(resources.components(), resources.assets());
        world = std::make_unique<engine::testing::TestWorld>();
        world->physics();
        engine::SceneObject* floor = world->Make("Floor");
        // A box 1 high centred at y = -0.5 has its top at y = 0, the height at which desks and
        // customers are placed. It reaches from -20 to 20 in x and z, so the exit at -15 is on it.
        floor->transform().SetPosition({0.f, -0.5f, 0.f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({40.f, 1.f, 40.f});
        floor->AddComponent<engine::NavSurface>();
        // Must come after the floor has its collider and surface, which are what there is to walk
        // on.
        world->navigation().Build("Yard");

        exit = world->Make("Exit");
        exit->transform().SetPosition({-15.f, 0.f, -15.f});
        shop = world->Make("ShopQueues")->AddComponent<ShopQueues>();
        buyZone = world->Make("BuyZone")->AddComponent<StandInBuyZone>();
        engine::SceneObject* listObject = world->Make("Desks");
        // Kept inactive while it is put together, so that the list has its unlock reference before
        // it wakes.
        listObject->SetActive(false);
        desks = listObject->AddComponent<CashDeskList>();
        desks->SetUnlockReference(buyZone);
        listObject->SetActive(true);
        graveyard = world->Make("GraveyardQueue")->AddComponent<CustomerQueue>();
        graveyard->Configure(4, 1.f);
        crematory = world->Make("CrematoryQueue")->AddComponent<CustomerQueue>();
        crematory->Configure(4, 1.f);
        references = world->Make("References")->AddComponent<CharacterReferences>();
        references->ConfigureShop(shop, desks, exit, graveyard, crematory);
    }
    // Ends the scene first, while the resources its objects were made from still exist.
    ~CustomersTest() override { world.reset(); }

    // A queue whose head stands at `head`, the line running toward -z (turned 180 degrees).
    CustomerQueue* Queue(glm::vec3 head, int32_t capacity = 3, float offset = 1.5f) {
        engine::SceneObject* o = world->Make("Queue");
        o->transform().SetPosition(head);
        o->transform().SetEulerAngles({0.f, 180.f, 0.f});
        auto* q = o->AddComponent<CustomerQueue>();
        q->Configure(capacity, offset);
        shop->Add(q);
        return q;
    }
    // A desk at `at`, unlocked as a buy zone would, with a pile beside it; one that grows comes up
    // from nothing over a second, as a bought station does in the level.
    CashDesk* Desk(glm::vec3 at, const std::string& guid = "Desk", bool grows = false) {
        engine::SceneObject* holder = world->Make("DeskZone");
        holder->transform().SetPosition(at);
        if (grows) {
            holder->transform().SetLocalScale(glm::vec3(0.f));
            engine::Tweens::Scale(holder->transform(), 1.f, 1.f);
        }
        auto* desk = engine::Instantiate(resources.LoadTemplate<CashDesk>("Customers/CashDesk"), holder);
        auto* pile = engine::Instantiate(resources.LoadTemplate<MoneyZone>("Money/MoneyPile"), holder,
                                         at + glm::vec3(3.f, 0.f, 2.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        desk->SetMoneyZone(pile);
        buyZone->Unlocked.Raise(desk, false, guid);
        return desk;
    }
    // A customer of the template at `at`, sent into its first state as the spawner does.
    Customer* Spawn(const char* kind = "Customers/HumanCustomer", glm::vec3 at = {0.f, 0.f, -8.f}) {
        auto* c = engine::Instantiate(resources.LoadTemplate<Customer>(kind), at, glm::quat(1.f, 0.f, 0.f, 0.f));
        c->Init(references);
        c->Transit(c->FirstState());
        return c;
    }
    glm::vec3 At(const engine::Component* c) const { return c->transform().position(); }
    bool Near(const engine::Component* c, glm::vec3 p, float reach = 0.2f) const {
        const glm::vec3 d = At(c) - p;
        return std::sqrt(d.x * d.x + d.z * d.z) < reach;
    }
    template <class Pred> bool RunUntil(Pred pred, float timeout = 15.f) { return world->RunUntil(pred, timeout); }

    engine::Resources resources;
    std::unique_ptr<engine::testing::TestWorld> world;
    engine::SceneObject* exit = nullptr;
    ShopQueues* shop = nullptr;
    StandInBuyZone* buyZone = nullptr;
    CashDeskList* desks = nullptr;
    CustomerQueue* graveyard = nullptr;
    CustomerQueue* crematory = nullptr;
    CharacterReferences* references = nullptr;
};
