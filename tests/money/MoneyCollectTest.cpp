// Walking over money: piles give at most five bills a physics step, loose bills only once their
// delay has passed and only once, and the value reaches the wallet when the magnet has absorbed it.
#include "MoneyFixture.h"

#include <vector>

#include "money/DroppableDollar.h"
#include "money/MoneyHolderTrigger.h"
#include "money/MoneyZoneUI.h"
#include "platform/base/Errors.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"

using moneytest::MoneySession;

namespace {

class Collecting : public MoneySession {
protected:
    MoneyZone* PileOf(int32_t bills, glm::vec3 at = glm::vec3(0.f)) {
        MoneyZone* pile = MakePile("Pile", at);
        for (int i = 0; i < bills; ++i) pile->Add(engine::Instantiate(BillTemplate(), at, glm::quat(1, 0, 0, 0)));
        return pile;
    }
};

TEST_F(Collecting, APileOfTwelveEmptiesInFiveFiveAndTwoOverThreePhysicsSteps) {
    auto player = MakePlayer();
    MoneyZone* pile = PileOf(12);
    int collected = 0;
    player.collector->Collected.Subscribe([&](int32_t v) { collected += v; });
    Frames(1);

    player.MoveTo({0.f, 0.f, 0.f});
    std::vector<int32_t> taken;
    for (int step = 0; step < 6; ++step) {
        const int32_t before = pile->Dollars();
        Frames(1);
        if (before != pile->Dollars()) taken.push_back(before - pile->Dollars());
    }
    EXPECT_EQ(taken, (std::vector<int32_t>{5, 5, 2}));
    // The bills are still on their way into the player.
    EXPECT_EQ(player.wallet->Value(), 0);

    Seconds(1.5f);
    EXPECT_EQ(player.wallet->Value(), 12);
    EXPECT_EQ(collected, 12);
    EXPECT_EQ(lifetime.CurrentProgress(), 12);
    EXPECT_EQ(world->scene().FindAll<Dollar>().size(), 0u); // each bill went when it was absorbed
}

TEST_F(Collecting, ASwitchedOffPileGivesNothingUntilItIsSwitchedOnAgain) {
    auto player = MakePlayer();
    MoneyZone* pile = PileOf(3);
    Frames(1);
    pile->SetActive(false);
    player.MoveTo({0.f, 0.f, 0.f});
    Frames(20);
    EXPECT_EQ(pile->Dollars(), 3);

    pile->SetActive(true);
    Frames(3);
    EXPECT_EQ(pile->Dollars(), 0);
}

TEST_F(Collecting, ALooseBillIsTakenOnlyAfterItsDelayAndOnlyOnce) {
    MakeFloor();
    auto player = MakePlayer();
    Frames(1);
    player.MoveTo({0.f, 0.f, 0.f});
    // Lying right beside the player: the template's delay is 0.6 s.
    auto* bill = engine::Instantiate(resources->LoadTemplate<DroppableDollar>("Money/LooseBill"),
                                     glm::vec3(0.5f, 0.1f, 0.f), glm::quat(1, 0, 0, 0));
    engine::Ref<DroppableDollar> billRef(bill);

    Seconds(0.4f);
    EXPECT_FALSE(bill->CanTake());
    EXPECT_THROW(bill->Take(), engine::InvalidOperationException);
    EXPECT_EQ(player.wallet->Value(), 0);

    Seconds(0.4f); // past the delay: taken at the next stay report
    ASSERT_TRUE(billRef);
    EXPECT_FALSE(bill->CanTake());
    EXPECT_THROW(bill->Take(), engine::InvalidOperationException);

    Seconds(1.5f);
    EXPECT_FALSE(billRef);
    EXPECT_EQ(player.wallet->Value(), 1);
}

TEST_F(Collecting, ThePileCounterShowsTheValueAndFadesInWhileThePlayerIsNear) {
    auto player = MakePlayer(moneytest::kFarAway, false);
    MoneyZone* pile = PileOf(2);
    auto* counter = world->Make("Counter");
    counter->HoldActivation();
    counter->AddComponent<engine::SphereCollider>()->SetRadius(2.f);
    auto* area = counter->AddComponent<MoneyHolderTrigger>();
    auto* group = counter->AddComponent<engine::ui::Group>();
    auto* label = counter->AddComponent<engine::ui::Text>();
    counter->AddComponent<MoneyZoneUI>()->Configure(group, area, pile, label);
    counter->ReleaseActivation();
    Frames(1);
    EXPECT_EQ(label->text(), "2");
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);

    player.MoveTo({0.f, 0.f, 0.f});
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    engine::Destroy(&pile->Remove()->object());
    EXPECT_EQ(label->text(), "1");

    player.MoveTo(moneytest::kFarAway);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

} // namespace
