// The game killed in the middle of paying for a zone: after the restart the wallet and the zone's
// record still add up to the money the player had.
#include "UnlockingFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using unlocktest::UnlockingSession;
using unlocktest::Zone;

namespace {

constexpr int32_t kMoney = 1'000'000;
// Tiny frames make the payment last thousands of frames, one commit each: the kill lands mid-way.
constexpr float kTinyFrame = 1e-4f;

class CrashWhilePaying : public UnlockingSession {};

TEST_F(CrashWhilePaying, NeitherTheMoneyPaidNorTheZonesProgressIsLost) {
    End(); // the child plays on the save file alone
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        try {
            Start();
            auto player = MakeWalkingPlayer(kMoney);
            Zone zone = MakeZone("Crematorium", kMoney, glm::vec3(0.f));
            world->Step(kTinyFrame);
            player.MoveTo(zone.position());
            bool told = false;
            for (;;) {
                world->Step(kTinyFrame); // commits at the end of the frame
                if (!told && zone.owed() < kMoney) {
                    told = write(ready[1], "!", 1) == 1;
                    close(ready[1]);
                }
            }
        } catch (...) {
            _exit(1);
        }
    }
    close(ready[1]);
    char byte;
    const bool paying = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (paying) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(paying) << "the child never paid";
    ASSERT_TRUE(WIFSIGNALED(status));

    Start();
    auto player = MakeWalkingPlayer();
    Zone zone = MakeZone("Crematorium", kMoney, glm::vec3(0.f));
    Frames(1);
    const int32_t paid = kMoney - zone.owed();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(player.wallet()->Value() + paid, kMoney);
}

} // namespace
