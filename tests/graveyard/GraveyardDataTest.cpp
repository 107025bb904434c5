// The real templates: each loads with its parts wired, a grave takes a customer's coffin and
// tombstone through its zones, and the crematorium burns a coffin into its urn with the fire lit.
#include "GraveyardFixture.h"

#include "graveyard/AnimationCrematory.h"
#include "graveyard/ButtonUpdateGraveyard.h"
#include "graveyard/UrnContainer.h"
#include "platform/physics/PhysicsLayers.h"
#include "production/Conveyor.h"

using gravetest::GraveyardTest;

namespace {

// Works on the shipped templates instead of graves built in code, and borrows only the stacks,
// characters and clock of the fixture.
class GraveyardData : public GraveyardTest {
protected:
    engine::SceneObject* Place(const std::string& name, glm::vec3 at) {
        // The quaternion is the identity, with w first, so the template is placed without being
        // turned.
        return engine::Instantiate(resources.LoadTemplate<engine::SceneObject>(name), at, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
};

TEST_F(GraveyardData, AGraveTakesTheCoffinAndTombstoneOfWhoeverStandsAtIt) {
    engine::SceneObject* o = Place("Graveyard/Grave", {0, 0, 0});
    auto* grave = o->GetComponent<Grave>();
    ASSERT_NE(grave, nullptr);
    ASSERT_NE(grave->PlacePoint(), nullptr);
    ASSERT_NE(grave->ServePoint(), nullptr);
    // The template's grave opens by itself in two seconds, as the ones built in code do, and takes
    // a coffin only afterwards.
    Seconds(2.1f);
    ASSERT_TRUE(grave->Dug());
    StackPresenter* customer = Character("Customer", 4, {&carried}, {30, 0, 30});
    Fill(customer, {"Coffin", "Tombstone"});
    // A frame away from the grave, so that the customer enters the zones by the move that follows.
    Frames(1);
    // The template's place point must lie where the customer reaches the input zones; if it is
    // moved out of them, the items stay in the customer's stack.
    customer->transform().SetPosition(grave->PlacePoint()->position());
    // Time for both items to be handed over. An empty stack shows that the coffin and the
    // tombstone each found a zone that accepts them.
    Seconds(1.5f);
    EXPECT_EQ(customer->Count(), 0);
    EXPECT_TRUE(grave->CanInteract());
    EXPECT_TRUE(o->GetComponentInChildren<CreatureRevive>() != nullptr);
}

TEST_F(GraveyardData, TheCrematoriumBurnsACoffinIntoItsUrnWithTheFireLit) {
    engine::SceneObject* o = Place("Graveyard/Crematorium", {0, 0, 0});
    auto* conveyor = o->GetComponent<Conveyor>();
    ASSERT_NE(conveyor, nullptr);
    EXPECT_EQ(conveyor->ResourceType(), StackableType::Coffin);
    auto* coffin = Item<Coffin>("Coffin");
    // The coffin is given the template of the urn it is to become, which the end of the test finds
    // in the output stack.
    coffin->Init(resources.LoadTemplate<Urn>("Items/Urn"));
    // The first stack below the crematorium is its input. The test relies on this order again when
    // it reads the output as stacks[1].
    StackPresenter* input = o->GetComponentInChildren<StackPresenter>();
    input->AddToStack(coffin);
    bool lit = false;
    std::vector<engine::ParticleEffect*> effects = o->GetComponentsInChildren<engine::ParticleEffect>();
    // Looks at each frame, because the fire may be out again by the end. It stops at the first lit
    // frame and gives up after 300.
    for (int i = 0; i < 300 && !lit; ++i) {
        Frames(1);
        for (engine::ParticleEffect* e : effects)
            if (e->object().name() == "Fire" && e->isPlaying()) lit = true;
    }
    EXPECT_TRUE(lit);
    // Leaves time for the burning to finish and the urn to arrive in the output.
    Seconds(4.f);
    const auto stacks = o->GetComponentsInChildren<StackPresenter>();
    ASSERT_EQ(stacks.size(), 2u);
    ASSERT_EQ(stacks[1]->Count(), 1);
    EXPECT_EQ(stacks[1]->Data().front()->Type(), StackableType::Urn);
}

TEST_F(GraveyardData, TheButtonAndTheUrnStorageLoadWired) {
    engine::SceneObject* button = Place("Graveyard/GraveyardButton", {0, 0, 0});
    EXPECT_NE(button->GetComponent<Graveyard>(), nullptr);
    auto* pad = button->GetComponentInChildren<ButtonUpdateGraveyard>();
    // The pad sits on the button or below it, while Graveyard is expected on the root object
    // itself.
    ASSERT_NE(pad, nullptr);
    // A plain trigger volume: the player's body, on the default layer, is what meets it.
    EXPECT_EQ(pad->object().layer(), engine::PhysicsLayers::NameToLayer("Trigger"));
    // Written before the storage is placed, since the count is read from the store when the
    // storage starts.
    world.store().SetInt("UrnProgress", 2);
    engine::SceneObject* storage = Place("Graveyard/UrnStorage", {10, 0, 0});
    ASSERT_NE(storage->GetComponentInChildren<UrnContainer>(), nullptr);
    Frames(1);
    EXPECT_EQ(storage->GetComponentInChildren<StackPresenter>()->Count(), 2); // the saved urns come back
}

} // namespace
