// Producers: what a character standing at one receives, and when.
#include "ProductionFixture.h"

#include "platform/base/Errors.h"
#include "production/ClickStackableProducer.h"
#include "production/SingleTypeRandomStackableProvider.h"
#include "production/TimerStackableProducer.h"

using prodtest::ProductionTest;

namespace {

// Joystick whose answers are plain flags set by the test. A flag keeps its value until the test
// changes it, so leaving released on for three frames counts as three taps.
struct FakeJoystick : engine::Component, IJoystickTapSource {
    bool released = false, moving = false, stopped = false;
    bool PointerReleasedThisFrame() const override { return released; }
    bool IsMoving() const override { return moving; }
    bool StoppedMoving() const override { return stopped; }
};

// Builds producers from templates and records what they give. Provider makes the source of items,
// WoodProducer puts a timed zone in front of it and logs into gaveAt and stacked, and the tests
// place a character in the zone and let time run. The log is shared by all producers made through
// WoodProducer in a test, so a test with several cases has to clear it between them.
class ProducerTest : public ProductionTest {
protected:
    // Neither an empty list of looks nor a look of another kind is refused here. Such a provider
    // fails when it is asked for an item, which the last test depends on.
    SingleTypeRandomStackableProvider* Provider(StackableType type, std::vector<std::string> looks) {
        auto* p = world.Make("Provider")->AddComponent<SingleTypeRandomStackableProvider>();
        // One unit above the origin, so an item that starts at the provider can be told from one
        // that starts at a producer standing at the origin.
        p->transform().SetPosition({0.f, 1.f, 0.f});
        std::vector<engine::Template<Stackable>> templates;
        for (const std::string& look : looks) templates.push_back(ItemTemplate(look));
        p->Configure(type, templates);
        return p;
    }
    TimerStackableProducer* WoodProducer(int maxCount, float step, glm::vec3 at = glm::vec3(0.f)) {
        auto* provider = Provider(StackableType::Wood, {"Wood"});
        auto* producer = MakeZone<TimerStackableProducer>(at, [&](TimerStackableProducer& z) {
            z.Configure(provider, maxCount);
            z.SetInteractionTime(step);
        });
        // Logs frame numbers rather than seconds, so the tests can compare whole frames without
        // rounding errors.
        producer->ItemGave.Subscribe([this](Stackable*) { gaveAt.push_back(engine::Time::frameCount()); });
        producer->StackedInteraction.Subscribe([this] { ++stacked; });
        return producer;
    }

    std::vector<uint64_t> gaveAt;
    int stacked = 0;
    StackableTypes bodiesFirst{{StackableType::Coffin, StackableType::DeadBody}};
};

// The limit counts the wood on the character's stack, not what the producer has handed out:
// starting with 9 and a limit of 10 gives one item, and starting with 4 and a limit of 4 gives
// none.
TEST_F(ProducerTest, GivesOneItemPerStepUntilTheLimitTheCapacityOrTheGroupStopsIt) {
    struct Case {
        const char* what;
        int woodAtStart, capacity, maxCount, woodAtEnd;
    };
    const Case cases[] = {
        {"limit 10 with room for 20", 9, 20, 10, 10},
        {"a full stack", 0, 3, 10, 3},
        {"the limit already reached", 4, 20, 4, 4},
    };
    float x = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 10.f; // each case at a producer of its own
        WoodProducer(c.maxCount, 0.1f, {x, 0, 0});
        StackPresenter* player = Character("Player", c.capacity, {&wood}, {x, 0, 0});
        Fill(player, std::vector<std::string>(static_cast<size_t>(c.woodAtStart), "Wood"));
        // Earlier characters still stand at their own producers but can take no more, so after
        // this reset the log belongs to the current case.
        gaveAt.clear();
        stacked = 0;
        // Time for about twenty steps, while no case needs more than three, so it is the limit or
        // the capacity that ends the giving.
        Seconds(2.f);
        EXPECT_EQ(player->CalculateCount(StackableType::Wood), c.woodAtEnd);
        EXPECT_EQ(static_cast<int>(gaveAt.size()), c.woodAtEnd - c.woodAtStart);
        EXPECT_EQ(stacked, c.woodAtEnd - c.woodAtStart);
    }
}

TEST_F(ProducerTest, AStackWhoseGroupRefusesTheKindGetsNothingAndResumesOneStepAfterComingBack) {
    WoodProducer(10, 0.1f);
    StackPresenter* player = Character("Player", 10, {&bodiesFirst, &wood}, {0, 0, 0});
    Fill(player, {"Coffin"}); // the coffins' group is chosen: wood is refused
    Seconds(1.f);
    EXPECT_EQ(player->CalculateCount(StackableType::Wood), 0);
    EXPECT_TRUE(gaveAt.empty());

    // The coffin is taken off while the character is away, with frames in between for the zone to
    // notice the exit. Coming back is then a fresh entry with an empty stack that may choose wood.
    player->transform().SetPosition({10, 0, 0});
    Frames(2);
    engine::Destroy(&player->RemoveFromStack(StackableType::Coffin)->object());
    Frames(2);
    player->transform().SetPosition({0, 0, 0});
    Frames(1); // the physics step of this frame reports the entry
    const uint64_t entered = engine::Time::frameCount();
    Seconds(0.3f);
    // Must be an ASSERT, because calling front() on an empty vector below would be undefined.
    ASSERT_FALSE(gaveAt.empty());
    EXPECT_GE(gaveAt.front() - entered, 5u); // one full step of 0.1 s, never at arrival
    EXPECT_LE(gaveAt.front() - entered, 6u);
}

// The character at 0.2 stands in both zones, at 0 and 0.5, and its stack accepts wood or stone but
// not a mix. The producer that comes second must check again when its countdown ends, not just
// when it starts.
TEST_F(ProducerTest, TwoProducersAtOneCharacterNeverGiveAKindItsStackNoLongerTakes) {
    StackableTypes stone{{StackableType::Stone}};
    WoodProducer(10, 0.1f);
    auto* stoneProvider = Provider(StackableType::Stone, {"Stone"});
    MakeZone<TimerStackableProducer>({0.5f, 0, 0}, [&](TimerStackableProducer& z) {
        z.Configure(stoneProvider, 10);
        z.SetInteractionTime(0.1f);
    });
    // Both countdowns start while the stack is empty; whichever lands first fixes its group.
    StackPresenter* player = Character("Player", 10, {&wood, &stone}, {0.2f, 0, 0});
    Seconds(1.f); // strict mode fails the test on any refused AddToStack
    const StackableType first = player->Data().front()->Type();
    // The bottom item fixed the group, so all the others must be of its kind.
    EXPECT_EQ(player->CalculateCount(first), player->Count());
    EXPECT_GE(player->Count(), 5);
}

TEST_F(ProducerTest, AnInteractionSpeedOfTwoHalvesTheStepFromTheNextStepOn) {
    TimerStackableProducer* producer = WoodProducer(10, 0.19f); // clear of frame rounding
    Character("Player", 10, {&wood}, {0, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return gaveAt.size() == 1; }, 2.f, prodtest::kFrame));
    producer->OnModificationUpdate(2.f); // the countdown already running keeps its 0.19 s
    ASSERT_TRUE(world.RunUntil([&] { return gaveAt.size() == 3; }, 2.f, prodtest::kFrame));
    // With frames of 0.02 s, 0.19 s is 9.5 frames and ends on the 10th, while the halved 0.095 s
    // is 4.75 frames and ends on the 5th. The second item still takes 10 because its countdown was
    // running when the speed changed.
    EXPECT_EQ(gaveAt[1] - gaveAt[0], 10u);
    EXPECT_EQ(gaveAt[2] - gaveAt[1], 5u);
    EXPECT_FLOAT_EQ(producer->InteracionTime(), 0.095f);
}

TEST_F(ProducerTest, ATapProducerGivesOneItemPerTapFromWhereItStands) {
    auto* provider = Provider(StackableType::Wood, {"Wood"});
    auto* joystick = world.Make("Joystick")->AddComponent<FakeJoystick>();
    auto* producer = MakeZone<ClickStackableProducer>({0, 0, 0}, [&](ClickStackableProducer& z) {
        z.SetStackableProvider(provider);
        z.SetJoystickInput(joystick);
    });
    std::vector<glm::vec3> bornAt;
    StackPresenter* player = Character("Player", 2, {&wood}, {0.5f, 0, 0});
    // Reads the position at the moment of adding, before any later frame can move the item to its
    // place on the stack.
    player->Storage().Added.Subscribe([&](Stackable* s) { bornAt.push_back(s->transform().position()); });
    Frames(3);
    EXPECT_EQ(player->Count(), 0); // standing is not tapping

    joystick->released = true;
    // A release that also ends a movement must not count as a tap, so nothing is given although
    // released is set.
    joystick->stopped = true; // the release that ends a drag
    Frames(1);
    EXPECT_EQ(player->Count(), 0);
    joystick->stopped = false;
    Frames(3); // three taps, room for two
    EXPECT_EQ(player->Count(), 2);
    ASSERT_EQ(bornAt.size(), 2u);
    EXPECT_NEAR(glm::length(bornAt[0] - producer->transform().position()), 0.f, 1e-4f);
    EXPECT_EQ(producer->ProducibleType(), StackableType::Wood);
}

TEST_F(ProducerTest, AProviderCopiesUnderItselfAndRefusesALookOfAnotherKind) {
    // Two equal looks make the result independent of which one is picked.
    auto* provider = Provider(StackableType::Wood, {"Wood", "Wood"});
    Stackable* copy = provider->InstantiateStackable();
    EXPECT_EQ(copy->object().parent(), &provider->object());
    EXPECT_EQ(copy->Type(), StackableType::Wood);

    auto* stray = Provider(StackableType::Stone, {"Wood"});
    // Counted after the stray provider exists, so its own object isn't mistaken for a leftover
    // copy. No frame runs before the second count, so the copy can't wait for a later cleanup.
    const size_t objects = world.scene().ObjectCount();
    EXPECT_THROW(stray->InstantiateStackable(), engine::InvalidOperationException);
    EXPECT_EQ(world.scene().ObjectCount(), objects); // the wrong copy is gone at once
    auto* empty = Provider(StackableType::Wood, {});
    EXPECT_THROW(empty->GetStackable(), engine::InvalidOperationException);
}

} // namespace
