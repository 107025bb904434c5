// The game killed in the middle of paying for a zone: after the restart the wallet and the zone's
// record still add up to the money the player had.
#include "UnlockingFixture.h"

#include <chrono>
#include <functional>

#include "platform/testing/KillWhenReady.h"

using unlocktest::UnlockingSession;
using unlocktest::Zone;

namespace {

constexpr int32_t kMoney = 1'000'000;
// Tiny frames make the payment last thousands of frames, one commit each: the kill lands mid-way.
constexpr float kTinyFrame = 1e-4f;

class CrashWhilePaying : public UnlockingSession {};

TEST_F(CrashWhilePaying, NeitherTheMoneyPaidNorTheZonesProgressIsLost) {
    End(); // the child plays on the save file alone
    const engine::testing::KilledChild run = engine::testing::KillWhenReady(
        [&](const std::function<void()>& ready) {
            Start();
            auto player = MakeWalkingPlayer(kMoney);
            Zone zone = MakeZone("Crematorium", kMoney, glm::vec3(0.f));
            world->Step(kTinyFrame);
            player.MoveTo(zone.position());
            for (;;) {
                world->Step(kTinyFrame); // commits at the end of the frame
                if (zone.owed() < kMoney) ready();
            }
        },
        std::chrono::milliseconds(200));
    ASSERT_TRUE(run.ready) << "the child never paid";
    ASSERT_TRUE(run.killed);

    Start();
    auto player = MakeWalkingPlayer();
    Zone zone = MakeZone("Crematorium", kMoney, glm::vec3(0.f));
    Frames(1);
    const int32_t paid = kMoney - zone.owed();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(player.wallet()->Value() + paid, kMoney);
}

} // namespace
