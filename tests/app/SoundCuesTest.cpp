// The shop floor's sound cues follow the player's stack, wallet and buy zones.
#include <gtest/gtest.h>

#include "app/ClipLibrary.h"
#include "app/SoundCues.h"
#include "money/MoneyHolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/TestWorld.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

namespace {

TEST(SoundCues, APickUpSoundsWhenAnItemLandsAndACoinWhenTheWalletGrows) {
    engine::testing::TestWorld world;
    StackableTypes wood{{StackableType::Wood}};
    engine::SceneObject* player = world.Make("Player");
    // Activation is held back until the stack has its view, its room for 5 items and its accepted
    // type, and the wallet is in place too.
    player->HoldActivation();
    auto* view = player->AddComponent<StackHolder>();
    view->SetAnimationDuration(0.1f);
    auto* stack = player->AddComponent<PlayerStackPresenter>();
    stack->Configure(view, 5, {&wood});
    auto* wallet = player->AddComponent<MoneyHolder>();
    player->ReleaseActivation();

    app::ClipLibrary clips;
    auto* cues = world.Make("Cues")->AddComponent<app::SoundCues>();
    cues->Bind(clips);
    auto* source = cues->GetComponent<engine::AudioSource>();
    world.Step();

    stack->AddToStack(world.Make("Wood")->AddComponent<Wood>());
    EXPECT_EQ(source->playingOneShots(), 0); // still flying
    // The flight takes 0.1 s, so 0.15 s is enough for the wood to land and its sound to start.
    world.RunFor(0.15f);
    EXPECT_EQ(source->playingOneShots(), 1);

    // A second is enough for the pick-up sound to end, so the single sound counted next is the
    // coin's. The same wait later clears the coin before the spending.
    world.RunFor(1.f);
    wallet->AddMoney(10);
    EXPECT_EQ(source->playingOneShots(), 1);
    world.RunFor(1.f);
    wallet->SpendMoney(5); // spending is quiet
    EXPECT_EQ(source->playingOneShots(), 0);
}

} // namespace
