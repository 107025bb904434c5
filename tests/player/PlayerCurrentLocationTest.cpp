// Crossing into another location, and the misuse of transiting to where the player already is.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Errors.h"
#include "platform/testing/TestWorld.h"
#include "player/PlayerCurrentLocation.h"

using engine::testing::TestWorld;

// Checks the location tracker on its own: each test puts the component on a player with a starting
// location, listens to EnteredLocation and then asks for transits. A transit to another location
// must change what Location() returns and raise the event once; a transit to the current one must
// throw and leave both alone. The second test repeats this for each ordered pair of the three
// listed locations.
TEST(PlayerCurrentLocation, TransitRecordsAndAnnouncesOnlyARealChange) {
    TestWorld world;
    auto* tracker = world.Make("Player")->AddComponent<PlayerCurrentLocation>(Location::Shop);
    std::vector<Location> entered;
    tracker->EnteredLocation.Subscribe([&](Location l) { entered.push_back(l); });

    EXPECT_FALSE(tracker->CanTransit(Location::Shop));
    ASSERT_TRUE(tracker->CanTransit(Location::Graveyard));
    tracker->Transit(Location::Graveyard);
    EXPECT_EQ(tracker->Location(), Location::Graveyard);

    try {
        // The call that has just succeeded must now throw, because Graveyard has become the
        // current location.
        tracker->Transit(Location::Graveyard);
        ADD_FAILURE() << "a transit to the current location must throw";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Location transition");
    }
    EXPECT_EQ(tracker->Location(), Location::Graveyard);
    // Still one entry: the throwing call raised no event before it failed.
    EXPECT_EQ(entered, (std::vector<Location>{Location::Graveyard}));
}

TEST(PlayerCurrentLocation, EveryLocationCanBeEnteredFromEveryOtherAndNeverFromItself) {
    const Location all[] = {Location::Shop, Location::Graveyard, Location::Crematorium};
    for (Location from : all)
        for (Location to : all) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(from) << " -> " << static_cast<int>(to));
            // A new world for each pair, so no earlier transit has moved the tracker.
            TestWorld world;
            auto* tracker = world.Make("Player")->AddComponent<PlayerCurrentLocation>(from);
            std::vector<Location> entered;
            tracker->EnteredLocation.Subscribe([&](Location l) {
                EXPECT_EQ(tracker->Location(), l) << "recorded before it is announced";
                entered.push_back(l);
            });
            EXPECT_EQ(tracker->CanTransit(to), from != to);
            if (from != to) {
                tracker->Transit(to);
                EXPECT_EQ(entered, std::vector<Location>{to});
            } else {
                EXPECT_THROW(tracker->Transit(to), engine::InvalidOperationException);
                EXPECT_TRUE(entered.empty());
            }
            // Holds in both branches: after a refusal the tracker is still at from, which equals
            // to there.
            EXPECT_EQ(tracker->Location(), to);
        }
}
