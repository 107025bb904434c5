// The location pieces as level data places them: an entrance with its buy zone, a door, a border.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/types/GameTypes.h"
#include "levels/DoorZone.h"
#include "levels/LocationTransition.h"
#include "levels/LocationTransitionTrigger.h"
#include "levels/UnlockButtonRaycast.h"
#include "levels/UnlockWorldSpaceButton.h"
#include "money/MoneyHolderTrigger.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/data/Resources.h"
#include "platform/data/Template.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Group.h"
#include "unlocking/NormalBuyZonePresenter.h"

namespace {

// Places the real level templates in a headless world and checks the state they take up: what is
// active, which clicks are accepted, which layer an object is on. Each test builds its own
// resources, registers the game's types on them and then opens a world. The entrance tests follow
// one order: instantiate under an inactive parent, name the zone, show the parent, let frames run,
// then look.
class LocationTemplates : public ::testing::Test {
protected:
    LocationTemplates() {
        resources = std::make_unique<engine::Resources>(std::string(BRIND_SOURCE_DIR) + "/data");
        app::RegisterGameTypes(resources->components(), resources->assets());
        world = std::make_unique<engine::testing::TestWorld>();
        world->physics();
    }
    ~LocationTemplates() override {
        world.reset(); // the components point into the resources' assets
        resources.reset();
    }
    // Instantiates with no inactive parent, so nothing can be set before the copy goes live. The
    // entrance tests need a GUID in place first and therefore don't use this.
    engine::SceneObject* Place(const char* name) {
        return engine::Instantiate(resources->LoadTemplate<engine::SceneObject>(name));
    }

    // Declared before the world: members are destroyed in reverse order, so this order agrees with
    // the explicit resets in the destructor.
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::testing::TestWorld> world;
};

TEST_F(LocationTemplates, AnEntranceIsHiddenBehindItsZoneAndComesWithSignAnimationAndButton) {
    // A placed copy names its zone's GUID: built under a hidden parent, given one, then shown.
    engine::SceneObject* yard = world->Make("Yard");
    yard->SetActive(false);
    engine::SceneObject* root =
        engine::Instantiate(resources->LoadTemplate<engine::SceneObject>("Levels/LocationEntrance"), yard);
    // The parent is inactive here, so the lookup has to include inactive objects to reach the
    // zone.
    root->GetComponentInChildren<NormalBuyZonePresenter>(true)->SetGUID("BuyGraveyard");
    yard->SetActive(true);
    world->Step();
    auto* gate = root->GetComponentInChildren<LocationTransition>(/*includeInactive=*/true);
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->object().activeInHierarchy());
    // This lookup leaves out the include-inactive argument, so it checks that the zone is showing
    // while the gate is hidden.
    ASSERT_NE(root->GetComponentInChildren<NormalBuyZonePresenter>(), nullptr);

    // Unlocks the gate directly, without paying through the zone, under the same GUID the zone was
    // given.
    gate->Unlock(root->Find("BuyZone"), false, "BuyGraveyard");
    world->Step();
    EXPECT_TRUE(root->Find("Gate/Sign")->activeSelf());
    EXPECT_TRUE(gate->GetComponent<engine::AnimationPlayer>()->IsPlaying("Reveal"));
    auto* button = root->GetComponentInChildren<UnlockWorldSpaceButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->CanClick());
    EXPECT_FLOAT_EQ(button->GetComponent<engine::ui::Group>()->alpha(), 0.f);

    // Raises the event by hand with a null argument, so no body has to be moved into the volume.
    // No step follows: the button must accept clicks as soon as the handlers return.
    root->Find("Gate/Front")->GetComponent<MoneyHolderTrigger>()->Enter.Raise(nullptr);
    EXPECT_TRUE(button->CanClick());
    EXPECT_TRUE(button->Click());
}

TEST_F(LocationTemplates, TheWayStaysBarredUntilTheEntranceIsBoughtAndARestoredOneStandsOpenWithoutItsSign) {
    const struct {
        const char* what;
        bool bought;
    } cases[] = {{"never bought", false}, {"bought in an earlier game", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps the first case's objects and store out of the second.
        world = std::make_unique<engine::testing::TestWorld>();
        world->physics();
        // The key equals the GUID set below, and the record must be stored before the yard is
        // shown. A current cost of 0 out of 600 is the bought state; the other case leaves the key
        // unset.
        if (c.bought)
            world->store().SetString("BuyCrematorium", R"({"_dynamicCost": {"_totalCost": 600, "_currentCost": 0}})");
        engine::SceneObject* yard = world->Make("Yard");
        yard->SetActive(false);
        engine::SceneObject* root =
            engine::Instantiate(resources->LoadTemplate<engine::SceneObject>("Levels/LocationEntrance"), yard);
        root->GetComponentInChildren<NormalBuyZonePresenter>(true)->SetGUID("BuyCrematorium");
        yard->SetActive(true);
        world->RunFrames(3); // the zone restores its record when it starts
        // The two objects are opposites: when bought is true, "Closed" is off and "Gate" is on;
        // when false, the reverse.
        EXPECT_EQ(root->Find("Closed")->activeSelf(), !c.bought);
        EXPECT_EQ(root->Find("Gate")->activeSelf(), c.bought);
        // Expected in both cases: the sign and the "Reveal" animation follow an unlock during
        // play, not a restored purchase.
        EXPECT_FALSE(root->Find("Gate/Sign")->activeSelf());
        EXPECT_FALSE(root->Find("Gate")->GetComponent<engine::AnimationPlayer>()->IsPlaying("Reveal"));
    }
}

TEST_F(LocationTemplates, ADoorABorderAndTheRaycastLoad) {
    engine::SceneObject* door = Place("Levels/Door");
    ASSERT_NE(door->GetComponent<DoorZone>(), nullptr);
    // The parameter name is a constant in code while the animator comes from the template, so
    // renaming either one alone fails here.
    EXPECT_TRUE(door->GetComponent<engine::Animator>()->HasParameter(std::string(DoorZone::Open)));
    auto* border = Place("Levels/LocationBorder")->GetComponent<LocationTransitionTrigger>();
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->location(), Location::Shop);
    EXPECT_NE(Place("Levels/UnlockButtonRaycast")->GetComponent<UnlockButtonRaycast>(), nullptr);
    world->RunFrames(3);
    // Borders keep the default trigger layer; doors are on "Default", where the characters are.
    EXPECT_EQ(border->object().layer(), engine::PhysicsLayers::NameToLayer("Trigger"));
    EXPECT_EQ(door->layer(), engine::PhysicsLayers::NameToLayer("Default"));
}

} // namespace
