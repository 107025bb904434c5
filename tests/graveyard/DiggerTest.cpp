// Characters burying: what they touch, what they ignore, and a player who stands still meanwhile.
#include "GraveyardFixture.h"

using gravetest::GraveRig;
using gravetest::GraveyardTest;

namespace {

// Two open graves ten units apart, each holding a coffin, so a digger can start at either one on
// touch.
class Diggers : public GraveyardTest {
protected:
    void SetUp() override {
        a = MakeGrave({0, 0, 0});
        b = MakeGrave({10, 0, 0});
        Seconds(2.1f);
        // Coffins go in once the graves are open, which makes both ready for burying.
        for (GraveRig* r : {&a, &b}) Store(r->coffins, Item("Coffin"));
    }
    GraveRig a, b;
};

TEST_F(Diggers, BuryingTakesTheDiggersTimeAndHidesItsPile) {
    Digger d = MakeDigger(1.f);
    int started = 0, stopped = 0;
    d.digger->StartedDigging.Subscribe([&] { ++started; });
    d.digger->StoppedDigging.Subscribe([&] { ++stopped; });
    Frames(1);
    // The digger begins far off at (50, 0, 50) and has had a frame there, so this move is what
    // brings it into the grave.
    d.MoveTo(a.at);
    Frames(2);
    EXPECT_EQ(d.digger->GraveTrigger(), a.grave);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(d.pile->activeSelf());
    // The five-second heap has to fit into the digger's one second: 5 / 1 = 5.
    EXPECT_FLOAT_EQ(a.earth->speed(), 5.f);
    Seconds(1.1f);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(d.digger->Interacting());
    EXPECT_TRUE(d.pile->activeSelf());
    EXPECT_TRUE(a.grave->Buried());
}

TEST_F(Diggers, ABuryingDiggerIgnoresOtherGravesAndABuriedGraveOtherDiggers) {
    Digger first = MakeDigger(1.f);
    Digger second = MakeDigger(1.f, {-50, 0, 50});
    Frames(1);
    first.MoveTo(a.at);
    Frames(2);
    // The first digger is moved onto another grave that is ready, and must keep the one it is
    // burying. The second arrives at a grave already being buried.
    first.MoveTo(b.at);
    second.MoveTo(a.at);
    Frames(2);
    EXPECT_EQ(first.digger->GraveTrigger(), a.grave);
    EXPECT_FALSE(second.digger->Interacting());
    EXPECT_TRUE(b.grave->CanInteract());
}

TEST_F(Diggers, ADiggerSwitchedOffMidBuryingStopsAndTheGraveStillCloses) {
    Digger d = MakeDigger(1.f);
    int stopped = 0;
    d.digger->StoppedDigging.Subscribe([&] { ++stopped; });
    Frames(1);
    d.MoveTo(a.at);
    Frames(2);
    d.digger->SetEnabled(false);
    // Checked with no frame in between: switching the digger off raises the event and brings back
    // the pile at once.
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(d.pile->activeSelf());
    // The grave runs its burying itself, so it finishes without the digger.
    Seconds(1.1f);
    EXPECT_TRUE(a.grave->Buried());
}

TEST_F(Diggers, AGraveWhoseDiggerIsDestroyedCanBeBuriedAfterItsNextClearing) {
    Digger d = MakeDigger(1.f);
    Frames(1);
    d.MoveTo(a.at);
    Frames(2);
    engine::Destroy(&d.digger->object());
    Seconds(1.1f);
    // The burying ended on its own: nothing is left running in the grave.
    EXPECT_FALSE(a.grave->Interacting());
    EXPECT_TRUE(a.grave->Buried());
}

} // namespace
