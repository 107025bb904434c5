/*
 * Builds graveyards in code for the tests and hands back raw pointers to their parts, while the
 * test world owns the objects. Each builder holds activation, adds and configures the components,
 * then releases it, so that nothing starts half wired. Time passes only when a test steps it:
 * graves need about two seconds to open before Bury can close them. The graves and their container
 * share one progress and one references component. Revived characters come from a second resource
 * set, read from a scratch directory that lives as long as the test.
 */
#pragma once
// Graves built in code on the production fixture: each with its earth, mark, input zones, revive
// point (with a navigation obstacle) and coffin and stone stacks; a container over them with its urn
// storage; diggers that walk into graves; and revived characters from a scratch template whose
// climb takes a fixed time and notes what it saw.

#include "../production/ProductionFixture.h"

#include <fstream>
#include <memory>
#include <vector>

#include "core/CoreTypes.h"
#include "core/Progress.h"
#include "graveyard/CreatureRevive.h"
#include "graveyard/Grave.h"
#include "graveyard/GraveEarth.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/Graveyard.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/GravesContainer.h"
#include "graveyard/IRevivedCharacter.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/data/Fields.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavigationTypes.h"
#include "stacks/Items.h"

namespace gravetest {

using prodtest::kFrame;

// A revived character whose climb lasts kClimb seconds; it notes whether the grave's obstacle was
// off while it climbed. Its template is authored off the origin, as a careless one might be.
struct FakeRevived : engine::Component, IRevivedCharacter {
    static constexpr float kClimb = 0.5f;
    // Shared by all instances, because the characters are created inside the graves, out of a
    // test's reach. The fixture's constructor resets both counters.
    static inline int revived = 0;
    static inline int obstacleOnWhileClimbing = 0;
    engine::Ref<engine::NavObstacle> obstacle;
    engine::Ref<engine::Component> references;

    // Empty, as the template sets no fields on this component.
    void Reflect(engine::Fields&) {}
    // Keeps the references alone; the earth and the animator play no part in this climb.
    void Init(GraveEarth*, engine::Animator*, engine::Component* refs) override { references = refs; }
    engine::Routine StartRevive() override {
        // Counted at the start, so the number means climbs begun, not climbs finished.
        ++revived;
        // The obstacle is looked up on the parent, so the character must already be placed below
        // the revive point when the climb starts.
        obstacle = object().parent()->GetComponent<engine::NavObstacle>();
        // Adds one kFrame for each frame awaited, so the climb lasts half a second as long as the
        // world steps by kFrame.
        for (float t = 0.f; t < kClimb; t += kFrame) {
            if (obstacle && obstacle->enabled()) ++obstacleOnWhileClimbing;
            co_await engine::NextFrame();
        }
    }
};

// Stands in for the references where only a component to pass along is needed.
struct References : engine::Component {};

// The parts of one grave, for tests to look at. The pointers are not owned and stay valid only
// while the world keeps the objects.
struct GraveRig {
    Grave* grave = nullptr;
    StackPresenter* coffins = nullptr;
    StackPresenter* stones = nullptr;
    engine::SceneObject* mark = nullptr;
    engine::SceneObject* zones = nullptr;
    engine::Animator* earth = nullptr;
    engine::NavObstacle* obstacle = nullptr;
    CreatureRevive* revive = nullptr;
    glm::vec3 at{};
};

class GraveyardTest : public prodtest::ProductionTest {
protected:
    GraveyardTest() {
        RegisterCoreTypes(resources.components(), resources.assets());
        // Navigation types come with the production fixture (the stations carry obstacles).
        RegisterGraveyardTypes(resources.components(), resources.assets());
        std::filesystem::create_directories(scratch / "templates");
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the resources below use the directory.
        std::ofstream(scratch / "templates" / "Revived.json")
            << R"({"name": "Revived", "position": [0, 0, 5], "components": [{"type": "FakeRevived"}]})";
        revivedResources = std::make_unique<engine::Resources>(scratch);
        // FakeRevived is registered with this set alone, so the template that names it has to be
        // loaded from here.
        revivedResources->components().Register<FakeRevived>("FakeRevived");
        // Statics outlive a test; without this, counts from an earlier test in the same process
        // would carry over.
        FakeRevived::revived = 0;
        FakeRevived::obstacleOnWhileClimbing = 0;
        // The key comes first, because Load reads the value stored under it.
        dug.SetSaveKey("GravesDug");
        dug.Load();
    }
    // Runs after each test, so no scratch directory is left behind.
    ~GraveyardTest() override { std::filesystem::remove_all(scratch); }

    // The grave still has to open: it takes coffins for burying about two seconds after it starts.
    // Without a parent it stays outside any container until a test adds it.
    GraveRig MakeGrave(glm::vec3 at, engine::SceneObject* parent = nullptr) {
        GraveRig r;
        r.at = at;
        // Both stacks hold a single item and lie five units below the grave, apart from its
        // trigger box on the floor.
        r.coffins = Stack("GraveStack", 1, {&coffins}, at + glm::vec3(0, -5, 0));
        r.stones = Stack("StoneStack", 1, {&tombstones}, at + glm::vec3(0, -5, 0));
        engine::SceneObject* o = world.Make("Grave", parent);
        o->transform().SetPosition(at);
        o->HoldActivation();
        o->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.f));
        // A trigger, so diggers are noticed as they enter and are not pushed away.
        o->GetComponent<engine::BoxCollider>()->SetTrigger(true);
        r.mark = world.Make("Mark", o);
        engine::SceneObject* earth = world.Make("Earth", o);
        r.earth = earth->AddComponent<engine::Animator>();
        auto* graveEarth = earth->AddComponent<GraveEarth>();
        graveEarth->Configure(r.earth);
        r.zones = world.Make("Zones", o);
        engine::SceneObject* revive = world.Make("Revive", o);
        r.obstacle = revive->AddComponent<engine::NavObstacle>();
        r.revive = revive->AddComponent<CreatureRevive>();
        // The obstacle sits on the revive object itself, where FakeRevived looks for it through
        // its parent.
        r.revive->Configure(nullptr, graveEarth, r.obstacle);
        r.grave = o->AddComponent<Grave>();
        r.grave->Configure({r.mark, graveEarth, r.coffins, r.stones, r.zones, r.revive, world.Make("Place", o),
                            world.Make("Serve", o)});
        o->ReleaseActivation();
        return r;
    }

    // A container over `count` graves in a row, with an urn storage beside it.
    void MakeGraveyard(int count) {
        urnStorage = Stack("Urns", 10, {&urns}, {0, -5, 30});
        engine::SceneObject* o = world.Make("Graveyard");
        o->HoldActivation();
        // Three units apart: a count of 3 gives x = 0, 3 and 6. As children of the container's
        // object, they are found in this order when it starts.
        for (int i = 0; i < count; ++i) graves.push_back(MakeGrave({3.f * static_cast<float>(i), 0, 0}, o));
        lever = o->AddComponent<engine::Animator>();
        graveyard = o->AddComponent<Graveyard>();
        graveyard->Configure(lever);
        urnDisplay = o->AddComponent<engine::Animator>();
        smoke = o->AddComponent<engine::ParticleEffect>();
        container = o->AddComponent<GravesContainer>();
        container->Configure({graveyard, &dug, &references(), urnStorage, smoke, urnDisplay});
        o->ReleaseActivation();
    }

    engine::Component& references() {
        // Made on first use and then returned again, so each caller in a test gets the same
        // component.
        if (!referencesObject) referencesObject = world.Make("References")->AddComponent<References>();
        return *referencesObject;
    }

    // The urn that raises FakeRevived.
    Urn* RevivingUrn() {
        Urn* urn = Item<Urn>("Urn");
        urn->SetRevivedCustomer(revivedResources->LoadTemplate<engine::SceneObject>("Revived"));
        return urn;
    }
    void Store(StackPresenter* stack, Stackable* item) {
        stack->AddToStack(item);
        // Finishes the item's flight into the stack at once, so the tests need not wait for it to
        // land.
        engine::Tweens::CompleteAll(item->transform());
    }

    // A coffin (and a tombstone) put into an open grave, then buried at once.
    void Bury(GraveRig& r, float time = 0.1f) {
        // The grave must be open already. The waiting moves the whole world, so other graves and
        // timers advance too.
        Store(r.coffins, Item("Coffin"));
        Store(r.stones, Item("Tombstone"));
        r.grave->StartInteraction(time);
        // Two frames beyond the burying itself, so that its end has been handled when this
        // returns.
        Seconds(time + 2 * kFrame);
    }

    struct Digger {
        Gravedigger* digger;
        engine::SceneObject* pile;
        // Sets the position directly, with no walking in between, so graves along the way are not
        // touched.
        void MoveTo(glm::vec3 at) const { digger->transform().SetPosition(at); }
    };
    // The default place is far from the graves the tests build, so the digger touches nothing
    // until it is moved.
    Digger MakeDigger(float interactionTime, glm::vec3 at = glm::vec3(50, 0, 50)) {
        engine::SceneObject* o = world.Make("Digger");
        o->transform().SetPosition(at);
        o->HoldActivation();
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        o->AddComponent<engine::RigidBody>()->SetKinematic(true);
        engine::SceneObject* pile = world.Make("Pile", o);
        auto* digger = o->AddComponent<Gravedigger>();
        digger->Configure(nullptr, nullptr, interactionTime, pile);
        o->ReleaseActivation();
        return {digger, pile};
    }

    // The process id and the test's name keep tests that run side by side in separate directories.
    // It can only be worked out while a test is current, which holds when the fixture is
    // constructed.
    std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                    ("brind-graveyard-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::Resources> revivedResources;
    // Both kinds of tombstone are accepted by the stone stacks.
    StackableTypes tombstones{{StackableType::Tombstone, StackableType::UpgradedTombstone}};
    StackableTypes urns{{StackableType::Urn}};
    IntProgress dug;
    std::vector<GraveRig> graves;
    // This and the pointers below stay null until MakeGraveyard has run; tests that build single
    // graves do not have them.
    StackPresenter* urnStorage = nullptr;
    engine::Animator* lever = nullptr;
    engine::Animator* urnDisplay = nullptr;
    engine::ParticleEffect* smoke = nullptr;
    Graveyard* graveyard = nullptr;
    GravesContainer* container = nullptr;
    engine::Component* referencesObject = nullptr;
};

} // namespace gravetest
