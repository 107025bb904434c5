#pragma once
// The customers' small shop (tests/customers) with a graveyard beside it: graves from the real
// template in a row under a graves container, the graveyard queue south of them, the crematory
// queue to the east, and customers of the real templates put straight into their queue state with
// the goods a test gives them.

#include "../customers/CustomersFixture.h"
#include "ServedCustomer.h"

#include <vector>

#include "customers/JoinCrematoryQueue.h"
#include "customers/JoinGraveyardQueue.h"
#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "platform/tween/Tweens.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"

class JourneyTest : public CustomersTest {
protected:
    JourneyTest() {
        graveyard->transform().SetPosition({0.f, 0.f, -2.f});
        graveyard->transform().SetEulerAngles({0.f, 180.f, 0.f});
        crematory->transform().SetPosition({8.f, 0.f, 0.f});
        crematory->transform().SetEulerAngles({0.f, 180.f, 0.f});
    }

    // `count` graves 4 m apart along z = 8, facing south; `open` of them are active from the start
    // (the others wait for Open()). The container is made over them as the level has it.
    void MakeGraves(int count, int open) {
        engine::SceneObject* o = world->Make("Graves");
        o->SetActive(false);
        for (int i = 0; i < count; ++i) {
            const glm::vec3 at{4.f * static_cast<float>(i) - 4.f, 0.f, 8.f};
            Grave* g = engine::Instantiate(resources.LoadTemplate<Grave>("Graveyard/Grave"), o, at,
                                           glm::quat(glm::radians(glm::vec3(0.f, 180.f, 0.f))));
            if (i >= open) g->object().SetActive(false);
            graves.push_back(g);
        }
        container = o->AddComponent<GravesContainer>();
        container->Configure({nullptr, nullptr, references, nullptr, nullptr, nullptr});
        o->SetActive(true);
        references->ConfigureGraveyard(container, nullptr, nullptr, nullptr);
    }
    // A grave that was waiting opens and joins the container.
    void Open(Grave* grave) {
        grave->object().SetActive(true);
        container->Add(grave);
    }

    // A customer of `kind` at `at` carrying exactly `items` (item template names), in no state yet.
    Customer* Carrying(const char* kind, glm::vec3 at, std::initializer_list<const char*> items) {
        return gravetest::ServedCustomer(resources, references, kind, at, items, [this] { world->Step(); });
    }
    Customer* Creature(glm::vec3 at, std::initializer_list<const char*> items) {
        return Carrying("Customers/CreatureCustomer", at, items);
    }
    JoinGraveyardQueue* GraveyardState(Customer* c) { return c->object().GetComponentInChildren<JoinGraveyardQueue>(); }
    JoinCrematoryQueue* CrematoryState(Customer* c) { return c->object().GetComponentInChildren<JoinCrematoryQueue>(); }
    void ToGraveyard(Customer* c) { c->Transit(GraveyardState(c)); }
    glm::vec3 Place(const Grave* g) const { return g->PlacePoint()->position(); }
    glm::vec3 HeadSlot() const { return graveyard->transform().position(); }

    std::vector<Grave*> graves;
    GravesContainer* container = nullptr;
};
