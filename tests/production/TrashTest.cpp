// Trash: which item a trash zone takes, and what becomes of it.
#include "ProductionFixture.h"

#include "platform/base/Errors.h"
#include "production/TrashBox.h"
#include "production/TrashBoxInteractable.h"

using prodtest::ProductionTest;

namespace {

// Puts a carrying character into a trash zone and checks which items leave, in what order, and
// that they are gone afterwards. The zone works on its own timer and passes items to the box,
// which can also be called directly and then throws for a kind outside its list.
class TrashTest : public ProductionTest {
protected:
    TrashBox* Box(StackableTypes* kinds) {
        engine::SceneObject* end = world.Make("TrashEnd");
        end->transform().SetPosition({0, -1, 0});
        auto* box = world.Make("TrashBox")->AddComponent<TrashBox>();
        box->Configure(end, kinds, 0.3f);
        return box;
    }
};

TEST_F(TrashTest, TheTrashListOrderDecidesTheKindAndTheTopmostOfItGoesFirst) {
    StackableTypes trashList{{StackableType::Coffin, StackableType::Wood}};
    TrashBox* box = Box(&trashList);
    MakeZone<TrashBoxInteractable>({0, 0, 0}, [&](TrashBoxInteractable& z) {
        z.SetTrashBox(box);
        z.SetInteractionTime(0.1f);
    });
    // The character starts 10 units away, outside the 2-unit volume, so nothing is taken while it
    // is being filled and `held` is recorded.
    StackPresenter* player = Character("Player", 5, {&carried}, {0, 0, 10});
    Fill(player, {"Coffin", "Wood", "Coffin"});
    const std::vector<Stackable*> held = player->Data(); // bottom to top
    // A Ref turns false once its item is destroyed, while Raw still gives the pointer to compare.
    std::vector<engine::Ref<Stackable>> taken;
    player->Removed.Subscribe([&](Stackable* s) { taken.emplace_back(s); });

    player->transform().SetPosition({0, 0, 0});
    // Three items at 0.1 s each need about 0.3 s; the rest is slack.
    Seconds(0.5f);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].Raw(), held[2]); // the upper coffin
    EXPECT_EQ(taken[1].Raw(), held[0]); // the lower coffin
    EXPECT_EQ(taken[2].Raw(), held[1]); // then the wood
    Seconds(0.4f);                      // every flight has landed
    for (const auto& item : taken) EXPECT_FALSE(item) << "a trashed item outlived its flight";
}

TEST_F(TrashTest, TheBoxRefusesKindsItDoesNotTakeAndTheZoneWaitsForThem) {
    StackableTypes trashList{{StackableType::Coffin}};
    TrashBox* box = Box(&trashList);
    auto* zone = MakeZone<TrashBoxInteractable>({0, 0, 0}, [&](TrashBoxInteractable& z) {
        z.SetTrashBox(box);
        z.SetInteractionTime(0.1f);
    });
    Stackable* wood = Item("Wood");
    // Written as try and catch because the message is checked as well as the type.
    try {
        box->Add(wood);
        ADD_FAILURE() << "wood went into a coffin-only box";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can't add");
    }

    StackPresenter* player = Character("Player", 5, {&carried}, {0, 0, 0});
    Fill(player, {"Wood"});
    // Five interaction times pass with the wood in reach, and the stack still counts as entered.
    Seconds(0.5f);
    EXPECT_EQ(player->Count(), 1);
    EXPECT_EQ(zone->EnteredStack.Get(), player);
}

} // namespace
