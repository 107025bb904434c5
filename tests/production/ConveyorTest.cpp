// Conveyors: what goes into the box, when the product comes out, and the zones around them.
#include "ProductionFixture.h"

#include "core/Progress.h"
#include "core/UnlockedEventSource.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/base/Errors.h"
#include "production/Belt.h"
#include "production/Conveyor.h"
#include "production/ConveyorInputInteractable.h"
#include "production/ConveyorList.h"
#include "production/ConveyorOutputInteractable.h"
#include "production/ConveyorTransformedEffects.h"
#include "production/ConveyorsContainerHolder.h"
#include "production/StackableTransformation.h"
#include "stacks/Items.h"

using prodtest::ProductionTest;

namespace {

// Runs whole conveyors in a test world: an item leaves the input stack, flies into a box, is
// processed for a time and comes out as a product on the output stack. MakeWorkshop wires such a
// conveyor; the tests fill its input, let time pass and compare stacks, timers, scales or event
// counts. Other tests bring characters to input and output zones, or gather unlocked conveyors
// into a container. FakeReference is a bare source of the Unlocked event, so a test can announce a
// conveyor by itself.
struct FakeReference : engine::Component, UnlockedEventSource {};

class ConveyorTest : public ProductionTest {
protected:
    // Plain pointers to the parts of one conveyor, which live in the fixture's world; use them
    // only while that world exists.
    struct Workshop {
        Conveyor* conveyor;
        StackPresenter* input;
        StackPresenter* output;
        engine::SceneObject* box;
        engine::ParticleEffect* effect;
    };
    // A conveyor whose product is `product` (empty: the crematorium's transformation).
    Workshop MakeWorkshop(const std::string& product, std::vector<StackableTypes*> in, std::vector<StackableTypes*> out,
                          int outputCapacity, StackableType resource = StackableType::Wood) {
        Workshop w{};
        w.input = Stack("Input", 10, std::move(in), {-2, 0, -20});
        w.output = Stack("Output", outputCapacity, std::move(out), {2, 0, -20});
        w.box = world.Make("Box");
        w.box->transform().SetPosition({0, 1, -20});
        w.effect = w.box->AddComponent<engine::ParticleEffect>();
        engine::SceneObject* o = world.Make("Workshop");
        // The conveyor must not wake before it has its stacks, box and transformation, so its
        // object is held until Configure has run.
        o->HoldActivation();
        StackableTransformation* transformation;
        // DeadBodyTransformation takes its result from the item that goes in, so it needs no
        // template; FixedTransformation yields the one product set here.
        if (product.empty()) {
            transformation = o->AddComponent<DeadBodyTransformation>();
        } else {
            auto* fixed = o->AddComponent<FixedTransformation>();
            fixed->SetStackable(ItemTemplate(product));
            transformation = fixed;
        }
        w.conveyor = o->AddComponent<Conveyor>();
        w.conveyor->Configure({transformation, resource, w.input, w.output, w.box, w.effect, nullptr});
        o->ReleaseActivation();
        return w;
    }
    // Counts whole frames, so the result is only as fine as one frame. The argument must be an
    // earlier frameCount(), because the subtraction is unsigned.
    float Since(uint64_t frame) const { return static_cast<float>(engine::Time::frameCount() - frame) * prodtest::kFrame; }

    StackableTypes woodAndStone{{StackableType::Wood, StackableType::Stone}};
    StackableTypes urns{{StackableType::Urn}};
};

TEST_F(ConveyorTest, TheBottomKindGoesFirstTopmostOfItFirstUntilNoneIsLeft) {
    Workshop w = MakeWorkshop("Coffin", {&woodAndStone}, {&coffins}, 10);
    Fill(w.input, {"Wood", "Stone", "Wood"});
    // A copy, because the stack is about to empty. It runs from bottom to top: wood, stone, wood.
    const std::vector<Stackable*> held = w.input->Data();
    std::vector<Stackable*> taken;
    w.input->Removed.Subscribe([&](Stackable* s) { taken.push_back(s); });
    // Three items at 2.5 s each take 7.5 s, which leaves half a second to spare.
    Seconds(8.f);
    ASSERT_EQ(taken.size(), 3u);
    // The bottom item decides the kind, wood, and the topmost wood is then taken: held[2] before
    // held[0].
    EXPECT_EQ(taken[0], held[2]);
    EXPECT_EQ(taken[1], held[0]);
    EXPECT_EQ(taken[2], held[1]); // stone only once no wood is left
    EXPECT_EQ(w.output->Count(), 3);
    EXPECT_EQ(w.conveyor->ProducibleType(), StackableType::Coffin);
}

TEST_F(ConveyorTest, AFullOutputStopsItUntilAProductIsTaken) {
    Workshop w = MakeWorkshop("Coffin", {&wood}, {&coffins}, 1);
    Fill(w.input, {"Wood", "Wood", "Wood"});
    // One run takes 2.5 s, so the first coffin has just come out and fills the output, whose
    // capacity is 1.
    Seconds(2.6f);
    EXPECT_EQ(w.output->Count(), 1);
    Seconds(5.f);
    // While it is blocked the conveyor holds no item in the box: the two other woods stay in the
    // input stack.
    EXPECT_EQ(w.conveyor->RemovedItem(), nullptr);
    EXPECT_EQ(w.input->Count(), 2);

    // Removing the coffin hands it to the test, which destroys it. The free place must be noticed
    // by the next frame, and the next wood taken.
    engine::Destroy(&w.output->RemoveFromStack(StackableType::Coffin)->object());
    Frames(1);
    EXPECT_NE(w.conveyor->RemovedItem(), nullptr);
    EXPECT_EQ(w.input->Count(), 1);
}

TEST_F(ConveyorTest, TheSpeedRateDividesTheProcessingButNotTheFlightIntoTheBox) {
    const struct {
        float rate, processing;
    } cases[] = {{1.f, 2.5f}, {2.f, 1.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Workshop w = MakeWorkshop("Coffin", {&wood}, {&coffins}, 5);
        w.conveyor->OnModificationUpdate(c.rate);
        Fill(w.input, {"Wood"});
        Stackable* item = w.input->Data().front();
        const uint64_t start = engine::Time::frameCount();
        Frames(1);
        ASSERT_EQ(w.conveyor->RemovedItem(), item);
        // The rate divides the base time of 2.5 s: at rate 2 the timer runs for 1.25 s.
        EXPECT_FLOAT_EQ(w.conveyor->Timer().Time(), c.processing);

        const glm::vec3 box = w.box->transform().position();
        ASSERT_TRUE(world.RunUntil([&] { return glm::length(item->transform().position() - box) < 1e-4f; }, 3.f,
                                   prodtest::kFrame));
        // Both processing times are longer than 1 s, so the flight takes 1 s at either rate. The
        // minimum caps it at the processing time, so that an item could not arrive after its own
        // product.
        EXPECT_NEAR(Since(start), std::min(1.f, c.processing), 0.03f);
        ASSERT_TRUE(world.RunUntil([&] { return w.output->Count() == 1; }, 3.f, prodtest::kFrame));
        EXPECT_NEAR(Since(start), c.processing, 0.03f);
        EXPECT_EQ(w.effect->playCount(), 1);
    }
}

TEST_F(ConveyorTest, TheBoxShakesByAFifthOfItsOwnSizeAndComesBackToIt) {
    Workshop w = MakeWorkshop("Coffin", {&wood}, {&coffins}, 5);
    // A different size on each axis, so a shake or a reset that assumed a scale of 1 would be
    // noticed.
    const glm::vec3 rest(1.5f, 0.6f, 1.f);
    w.box->transform().SetLocalScale(rest);
    Fill(w.input, {"Wood", "Wood"});
    // Both start at 1, the share at rest, so they can only move apart as the box shakes.
    glm::vec3 low(1.f), high(1.f); // scale over rest scale, per axis
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        const glm::vec3 share = w.box->transform().localScale() / rest;
        low = glm::min(low, share);
        high = glm::max(high, share);
    }
    ASSERT_EQ(w.output->Count(), 2);
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // A fifth either way: on the axis of size 0.6 the scale stays between 0.48 and 0.72.
        EXPECT_GE(low[axis], 0.8f - 1e-4f);
        EXPECT_LE(high[axis], 1.2f + 1e-4f);
    }
    EXPECT_GT(glm::length(high - low), 0.05f); // it did shake
    // Two items in a row: the second shake starts from the rest size, not from where the first left off.
    for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(w.box->transform().localScale()[axis], rest[axis]);
}

TEST_F(ConveyorTest, TheCrematoriumTurnsACoffinIntoACopyOfItsUrnWhateverTheCoffin) {
    const engine::Template<Urn> urn = resources.LoadTemplate<Urn>("Items/Urn");
    const struct {
        const char* kind;
        bool withUrn;
    } cases[] = {{"Coffin", true}, {"FlowerCoffin", true}, {"Coffin", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.withUrn ? " with an urn" : " that never held a body"));
        Workshop w = MakeWorkshop("", {&coffins}, {&urns}, 5, StackableType::Coffin);
        auto* coffin = Item<Coffin>(c.kind);
        // Init gives the coffin the urn it will turn into. Without it the coffin is still burnt,
        // but nothing reaches the output.
        if (c.withUrn) coffin->Init(urn);
        w.input->AddToStack(coffin);
        // A Ref reads as false once its object is destroyed, which a raw pointer could not tell.
        engine::Ref<Coffin> burnt(coffin);
        Seconds(2.6f);
        EXPECT_FALSE(burnt);
        EXPECT_EQ(w.conveyor->RemovedItem(), nullptr); // the box is free again either way
        ASSERT_EQ(w.output->Count(), c.withUrn ? 1 : 0);
        if (c.withUrn) {
            EXPECT_EQ(w.output->Data().front()->Type(), StackableType::Urn);
        }
        // The kind reported is DeadBody although the item that comes out is an urn, so it cannot
        // be used to predict the type on the output stack.
        EXPECT_EQ(w.conveyor->ProducibleType(), StackableType::DeadBody);
    }
    // Used here without a scene object or a conveyor: a kind it cannot take must end in an
    // exception and not in an empty result.
    DeadBodyTransformation crematory;
    try {
        crematory.Transform(Item("Wood"));
        ADD_FAILURE() << "wood was cremated";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Invalid parameter");
    }
}

TEST_F(ConveyorTest, TheInputZoneTakesTheLowestAcceptedKindAndWaitsWhenThereIsNone) {
    StackableTypes accepted{{StackableType::Coffin, StackableType::Wood}};
    StackPresenter* conveyorStack = Stack("ConveyorInput", 10, {&accepted});
    MakeZone<ConveyorInputInteractable>({0, 0, 0}, [&](ConveyorInputInteractable& z) {
        z.Configure(&accepted, conveyorStack);
        z.SetInteractionTime(0.1f);
    });
    StackPresenter* player = Character("Player", 10, {&carried}, {0, 0, 10});
    Fill(player, {"Stone", "Wood", "Coffin", "Wood"});
    const std::vector<Stackable*> held = player->Data();
    // The pile is completed away from the zone and then moved in, so the zone cannot take anything
    // before held is copied.
    player->transform().SetPosition({0, 0, 0});
    Seconds(0.5f);
    // Stone lies at the bottom but is not accepted, so wood, next above it, is the first kind.
    // Both woods go, the upper one first, and only then the coffin.
    ASSERT_EQ(conveyorStack->Count(), 3);
    EXPECT_EQ(conveyorStack->Data()[0], held[3]); // the upper wood of the lowest accepted kind
    EXPECT_EQ(conveyorStack->Data()[1], held[1]);
    EXPECT_EQ(conveyorStack->Data()[2], held[2]);
    EXPECT_EQ(Kinds(player), std::vector<StackableType>{StackableType::Stone});

    Seconds(0.5f); // only stone: the zone waits
    Fill(player, {"Wood"});
    const uint64_t arrived = engine::Time::frameCount();
    ASSERT_TRUE(world.RunUntil([&] { return conveyorStack->Count() == 4; }, 1.f, prodtest::kFrame));
    EXPECT_NEAR(Since(arrived), 0.12f, 0.03f); // noticed on the next frame, then one step
}

TEST_F(ConveyorTest, TheOutputZoneHandsOutTheKindAtTheBottomTopmostOfItFirst) {
    StackableTypes goods{{StackableType::Coffin, StackableType::Tombstone}};
    StackPresenter* end = Stack("ConveyorOutput", 5, {&goods});
    MakeZone<ConveyorOutputInteractable>({0, 0, 0}, [&](ConveyorOutputInteractable& z) {
        z.SetConveyorEndStack(end);
        z.SetInteractionTime(0.1f);
    });
    Fill(end, {"Tombstone", "Coffin", "Tombstone"});
    const std::vector<Stackable*> held = end->Data();
    StackPresenter* player = Character("Player", 10, {&carried}, {0, 0, 0});
    Seconds(0.5f);
    // A tombstone lies at the bottom, so both tombstones leave before the coffin between them, the
    // upper one first.
    EXPECT_EQ(player->Data(), (std::vector<Stackable*>{held[2], held[0], held[1]}));
}

TEST_F(ConveyorTest, AZoneRefusesOnceForWhatItCannotTakeOrGiveButNotForHavingNothingYet) {
    StackPresenter* input = Stack("ConveyorInput", 10, {&wood});
    MakeZone<ConveyorInputInteractable>({0, 0, 0}, [&](ConveyorInputInteractable& z) {
        z.Configure(&wood, input);
        z.SetInteractionTime(0.1f);
    });
    StackPresenter* end = Stack("ConveyorOutput", 5, {&coffins});
    MakeZone<ConveyorOutputInteractable>({0, 0, 10}, [&](ConveyorOutputInteractable& z) {
        z.SetConveyorEndStack(end);
        z.SetInteractionTime(0.1f);
    });
    StackableTypes stone{{StackableType::Stone}};
    StackPresenter* player = Character("Player", 10, {&stone, &coffins}, {0, 0, 20}); // one group at a time
    int refusals = 0;
    player->Refused.Subscribe([&] { ++refusals; });
    // With stone in hand the player's stack is closed to coffins, which is what the output zone
    // runs into at the end.
    Fill(player, {"Stone"});

    player->transform().SetPosition({0, 0, 0}); // stone at a wood workshop
    Seconds(1.f);
    EXPECT_EQ(refusals, 1); // once for the whole wait, not every frame
    player->transform().SetPosition({0, 0, 10}); // an empty output: nothing to refuse yet
    Seconds(1.f);
    EXPECT_EQ(refusals, 1);
    // Stepping away ends the visit to the empty output, so the next arrival is a new wait, this
    // time with a coffin ready.
    player->transform().SetPosition({0, 0, 20});
    Seconds(0.2f);
    Fill(end, {"Coffin"});
    player->transform().SetPosition({0, 0, 10}); // a coffin waiting, but he carries stone
    Seconds(0.5f);
    // One more than before: the second refusal comes from the output zone, as its coffin does not
    // fit a stack that holds stone.
    EXPECT_EQ(refusals, 2);
}

TEST_F(ConveyorTest, UnlockedConveyorsJoinTheContainerInOrderAndTheirGuidsAreSavedOnce) {
    Workshop first = MakeWorkshop("Coffin", {&wood}, {&coffins}, 5, StackableType::Wood);
    Workshop second = MakeWorkshop("Coffin", {&woodAndStone}, {&coffins}, 5, StackableType::Stone);
    auto* references = world.Make("References")->AddComponent<ConveyorsContainerHolder>();
    auto* source = world.Make("BuyZone")->AddComponent<FakeReference>();
    ListProgress progress;
    progress.SetSaveKey("ConveyorsProgress");
    auto* list = world.Make("Conveyors")->AddComponent<ConveyorList>();
    // Switched off until its source and its progress are both set, and on again before the first
    // Unlocked is raised.
    list->SetEnabled(false);
    list->SetUnlockReference(source);
    list->Configure(&progress, references);
    list->SetEnabled(true);

    source->Unlocked.Raise(first.conveyor, false, "zone-a");
    source->Unlocked.Raise(second.conveyor, false, "zone-b");
    source->Unlocked.Raise(first.conveyor, true, "zone-a"); // restored at load: already listed
    EXPECT_EQ(progress.Data(), (std::vector<std::string>{"zone-a", "zone-b"}));
    EXPECT_TRUE(world.store().HasKey("ConveyorsProgress"));

    const ConveyorsContainer& container = references->ConveyorsContainer();
    EXPECT_EQ(container.GetByProducibleType(StackableType::Coffin), first.conveyor);
    EXPECT_EQ(container.GetByResourceType(StackableType::Stone), second.conveyor);
    // A kind that no conveyor uses gives null and not an exception, so a caller has to check the
    // result.
    EXPECT_EQ(container.GetByResourceType(StackableType::Flower), nullptr);
    // Unlike the saved guids, the container is not freed of repeats: the first conveyor joined
    // twice, so its wood is listed twice, in the order of the events.
    EXPECT_EQ(container.GetResourceTypes(),
              (std::vector<StackableType>{StackableType::Wood, StackableType::Stone, StackableType::Wood}));
    EXPECT_EQ(container.GetProducibleTypes().size(), 3u);
}

TEST_F(ConveyorTest, EachProductPlaysTheEffectsAndTheBeltScrollsWithGameTime) {
    Workshop w = MakeWorkshop("Coffin", {&wood}, {&coffins}, 5);
    auto* particles = world.Make("Sparks")->AddComponent<engine::ParticleEffect>();
    world.Make("Effects")->AddComponent<ConveyorTransformedEffects>()->Configure(w.conveyor, particles);
    engine::SceneObject* beltObject = world.Make("Belt");
    auto* material = beltObject->AddComponent<engine::Material>();
    auto* belt = beltObject->AddComponent<Belt>();
    belt->Configure(material, 0.5f);
    Fill(w.input, {"Wood", "Wood"});
    // Two runs of 2.5 s end at 5 s, so both products are out with a little time to spare.
    Seconds(5.1f);
    EXPECT_EQ(particles->playCount(), 2);
    // The offset is speed times elapsed time, 0.5 * 5.1 = 2.55. It grows past 1 without being
    // wrapped, and only along x.
    EXPECT_NEAR(material->mainTextureOffset().x, 0.5f * 5.1f, 1e-3f);
    EXPECT_EQ(material->mainTextureOffset().y, 0.f);
}

} // namespace
