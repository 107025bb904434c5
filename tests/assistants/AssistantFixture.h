#pragma once
// Assistants on the customers' small shop floor, with the real station templates: workshops (their
// conveyors join the references' container), the tree, graves in a container, the crematorium and
// the urn storage. An assistant is built in code around one state under test, or around a few
// states and transitions, so a test sees one job at a time.

#include "../customers/CustomersFixture.h"

#include <vector>

#include "ai/AIMovement.h"
#include "assistants/Assistant.h"
#include "assistants/AssistantJobState.h"
#include "assistants/AssistantTransitions.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/tween/Tweens.h"
#include "production/Conveyor.h"
#include "production/TimerStackableProducer.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

class AssistantTest : public CustomersTest {
protected:
    struct Rig {
        Assistant* assistant = nullptr;
        StackPresenter* stack = nullptr;
        engine::Collider* collider = nullptr;
        AIMovement* movement = nullptr;
        engine::SceneObject* states = nullptr;
    };

    // An assistant at `at` whose stack holds `capacity` items of the kinds of `groups` (asset names);
    // it is not started: add states (AddState), then Start.
    Rig MakeAssistant(glm::vec3 at, int32_t capacity = 4,
                      std::vector<const char*> groups = {"Player/RawMaterials", "Player/Goods"}, bool digger = false) {
        Rig r;
        engine::SceneObject* o = world->Make("Assistant");
        o->SetActive(false);
        o->SetLayer(engine::PhysicsLayers::NameToLayer("Character"));
        o->transform().SetPosition(at);
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        // A digger's reaches into the grave's volume from the grave's serve point, as the template's does.
        capsule->SetRadius(digger ? 0.95f : 0.45f);
        capsule->SetHeight(1.7f);
        capsule->SetCenter({0.f, 0.85f, 0.f});
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->SetRadius(0.4f);
        // As the templates: a stand a little short of a point still arrives when an obstacle's edge
        // keeps the agent from reaching it exactly.
        agent->SetStoppingDistance(0.1f);
        agent->SetAcceleration(40.f);
        r.movement = o->AddComponent<AIMovement>();
        r.movement->Speed = 6.f;
        auto* view = o->AddComponent<StackHolder>();
        r.stack = o->AddComponent<StackPresenter>();
        std::vector<StackableTypes*> kinds;
        for (const char* g : groups) kinds.push_back(&resources.LoadAsset<StackableTypes>(g));
        r.stack->Configure(view, capacity, kinds);
        if (digger) o->AddComponent<Gravedigger>()->Configure(nullptr, nullptr, 1.f, nullptr);
        r.assistant = o->AddComponent<Assistant>();
        r.collider = capsule;
        // States are added while it is off, so that none of them is entered before Start.
        r.states = world->Make("States", o);
        r.states->SetActive(false);
        o->SetActive(true);
        r.assistant->Configure(nullptr, r.movement, nullptr, r.stack);
        r.assistant->Init(references);
        return r;
    }
    template <class S> S* AddState(Rig& r, std::vector<Transition*> transitions = {}) {
        auto* s = r.states->AddComponent<S>();
        s->SetEnabled(false);
        s->Configure(transitions);
        return s;
    }
    template <class T> T* AddTransition(Rig& r, State* target) {
        auto* t = r.states->AddComponent<T>();
        t->SetEnabled(false);
        t->SetTargetState(target);
        return t;
    }
    void Start(Rig& r, State* first) {
        r.states->SetActive(true);
        r.assistant->Configure(first, r.movement, nullptr, r.stack);
        r.assistant->Run();
    }

    // A coffin workshop at `at`, in the references' conveyor container.
    Conveyor* Workshop(glm::vec3 at, const char* kind = "Production/CoffinWorkshop") {
        auto* c = engine::Instantiate(resources.LoadTemplate<Conveyor>(kind), at, glm::quat(1.f, 0.f, 0.f, 0.f));
        references->ConveyorsContainer().Add(c);
        return c;
    }
    // The tree's producer at `at`, as the references' only producer.
    TimerStackableProducer* Tree(glm::vec3 at) {
        auto* tree = engine::Instantiate(resources.LoadTemplate<engine::SceneObject>("Production/Tree"), at,
                                         glm::quat(1.f, 0.f, 0.f, 0.f));
        auto* producer = tree->Find("Zone")->GetComponent<TimerStackableProducer>();
        producers.push_back(producer);
        references->SetProducers(producers);
        return producer;
    }
    StackPresenter* Input(Conveyor* c) { return c->object().Find("Input")->GetComponent<StackPresenter>(); }
    StackPresenter* Output(Conveyor* c) { return c->object().Find("Output")->GetComponent<StackPresenter>(); }

    // Items straight onto a stack, landed.
    void Fill(StackPresenter* stack, const char* item, int n) {
        for (int i = 0; i < n; ++i) {
            auto* s = engine::Instantiate(resources.LoadTemplate<Stackable>(std::string("Items/") + item),
                                          stack->transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
            stack->AddToStack(s);
            engine::Tweens::CompleteAll(s->transform());
        }
    }

    // A graves container, named by the references, with a grave at each point.
    std::vector<Grave*> Graves(std::vector<glm::vec3> at) {
        engine::SceneObject* o = world->Make("Graves");
        o->SetActive(false);
        container = o->AddComponent<GravesContainer>();
        o->SetActive(true);
        std::vector<Grave*> graves;
        for (glm::vec3 p : at) {
            auto* g = engine::Instantiate(resources.LoadTemplate<Grave>("Graveyard/Grave"), p, glm::quat(1.f, 0.f, 0.f, 0.f));
            container->Add(g);
            graves.push_back(g);
        }
        references->ConfigureGraveyard(container, references->CrematoryConveyor(), references->UrnStorage(),
                                       references->UrnStack());
        return graves;
    }
    // Ready for burial work: open (after its first opening) with a coffin in it.
    void PutCoffin(Grave* g) { Fill(g->object().Find("CoffinStack")->GetComponent<StackPresenter>(), "Coffin", 1); }

    // The crematorium at `at` and the urn storage at `storageAt`, named by the references.
    Conveyor* Crematorium(glm::vec3 at, glm::vec3 storageAt) {
        auto* c = engine::Instantiate(resources.LoadTemplate<Conveyor>("Graveyard/Crematorium"), at,
                                      glm::quat(1.f, 0.f, 0.f, 0.f));
        auto* storage = engine::Instantiate(resources.LoadTemplate<engine::SceneObject>("Graveyard/UrnStorage"),
                                            storageAt, glm::quat(1.f, 0.f, 0.f, 0.f));
        urnStack = storage->Find("Stack")->GetComponent<StackPresenter>();
        references->ConfigureGraveyard(container, c, storage->Find("InputZone"), urnStack);
        return c;
    }

    bool Near(const Rig& r, glm::vec3 p, float reach = 0.3f) const { return CustomersTest::Near(r.assistant, p, reach); }
    static glm::vec3 Pos(const engine::Transform* t) { return t->position(); }

    std::vector<TimerStackableProducer*> producers;
    GravesContainer* container = nullptr;
    StackPresenter* urnStack = nullptr;
};
