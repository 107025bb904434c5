// Stack labels and the timer fill.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Timer.h"
#include "money/MoneyHolder.h"
#include "money/MoneyHolderTrigger.h"
#include "platform/camera/Camera.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/StackCountView.h"
#include "presentation/StackMaxView.h"
#include "presentation/StackRefusalShake.h"
#include "presentation/TimerView.h"
#include "presentation/WorldCanvasCameraSetup.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

namespace {

// Checks the displays around stacks and timers: count labels, the full label, the refusal shake,
// the timer fill and the camera given to world canvases. IndicatorTest builds a stack with its
// display and steps the world in short fixed frames; the tests then change the stack or raise
// events by hand and read text, alpha or position. TimerViewTest adds a view bound to a timer and
// advances both together. A display is configured while its object's activation is held, and a
// frame must pass before the stack reaches it.
constexpr float kFrame = 0.02f;

class IndicatorTest : public ::testing::Test {
protected:
    IndicatorTest() {
        // The layers are static state that outlives the fixture, which is why the destructor
        // resets them for the next test.
        engine::PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
    }
    ~IndicatorTest() override { engine::PhysicsLayers::Reset(); }

    // A stack of `capacity` whose display is a `View` configured by `setUp` before it wakes.
    template <class View> std::pair<StackPresenter*, View*> StackWith(int capacity, const std::function<void(View&)>& setUp) {
        engine::SceneObject* o = world.Make("Stack");
        // The presenter needs its layout, capacity and view before it wakes, so activation is held
        // until Configure has run.
        o->HoldActivation();
        auto* layout = o->AddComponent<StackHolder>();
        layout->SetAnimationDuration(0.1f);
        engine::SceneObject* labelObject = world.Make("Label", o);
        auto* view = labelObject->AddComponent<View>();
        setUp(*view);
        auto* stack = o->AddComponent<StackPresenter>();
        stack->Configure(layout, capacity, {&wood}, view);
        o->ReleaseActivation();
        Frames(1); // the presenter hands itself to its display when it starts
        return {stack, view};
    }
    Stackable* AddWood(StackPresenter* stack) {
        auto* item = world.Make("Wood")->AddComponent<Wood>();
        item->transform().SetLocalScale({0.5f, 0.25f, 0.25f});
        stack->AddToStack(item);
        return item;
    }
    engine::ui::Text* MakeText() { return world.Make("Text")->AddComponent<engine::ui::Text>(); }
    engine::ui::Group* MakeGroup() { return world.Make("Group")->AddComponent<engine::ui::Group>(); }
    void Frames(int n) { world.RunFrames(n, kFrame); }
    void Seconds(float s) { world.RunFor(s, kFrame); }

    engine::testing::TestWorld world;
    StackableTypes wood{{StackableType::Wood}};
};

TEST_F(IndicatorTest, CountLabelsShowCountAndCapacityOrTheCountAlone) {
    const struct {
        bool withCapacity;
        const char* three;
        const char* two;
    } cases[] = {{true, "3/8", "2/8"}, {false, "3", "2"}};
    for (const auto& c : cases) {
        engine::ui::Text* text = MakeText();
        auto setUp = [&](StackCountView& v) { v.Configure(nullptr, text, MakeGroup()); };
        // StackWith is instantiated for the exact view class, so the second case needs its own
        // lambda, which passes the derived view on to setUp as a StackCountView.
        StackPresenter* stack = c.withCapacity
                                    ? StackWith<StackCountView>(8, setUp).first
                                    : StackWith<StackCountWithoutCapacityView>(8, [&](StackCountWithoutCapacityView& v) { setUp(v); }).first;
        for (int i = 0; i < 3; ++i) AddWood(stack);
        EXPECT_EQ(text->text(), c.three);
        stack->RemoveFromStack(StackableType::Wood);
        EXPECT_EQ(text->text(), c.two);
        stack->ChangeCapacity(9);
        // A change of capacity alone must refresh the label: 2/8 becomes 2/9 although no item
        // moved.
        if (c.withCapacity) {
            EXPECT_EQ(text->text(), "2/9");
        }
    }
}

TEST_F(IndicatorTest, TheCountFadesInForThePlayerAndOutOneAndAHalfSecondsAfterItLeaves) {
    engine::SceneObject* volume = world.Make("Volume");
    auto* trigger = volume->AddComponent<MoneyHolderTrigger>();
    auto* player = world.Make("Player")->AddComponent<MoneyHolder>();
    engine::ui::Group* group = MakeGroup();
    StackWith<StackCountView>(8, [&](StackCountView& v) { v.Configure(trigger, MakeText(), group); });
    EXPECT_EQ(group->alpha(), 0.f);

    // The events are raised by hand, so no body has to enter the volume and no physics takes part.
    trigger->Enter.Raise(player);
    Seconds(0.52f);
    EXPECT_EQ(group->alpha(), 1.f);
    trigger->Exit.Raise(player);
    // 1.4 s is still inside the delay of 1.5 s, so the alpha has not begun to fall.
    Seconds(1.4f);
    EXPECT_EQ(group->alpha(), 1.f);
    trigger->Enter.Raise(player); // back within the delay: the fade-out is called off
    // This reaches 2.4 s after the exit. A fade-out that was still pending would have shown by
    // now.
    Seconds(1.f);
    EXPECT_EQ(group->alpha(), 1.f);

    trigger->Exit.Raise(player);
    // Just past the delay of 1.5 s, so the fade has begun but is not over; at 2.04 s in all it
    // must have ended.
    Seconds(1.54f);
    EXPECT_GT(group->alpha(), 0.f); // fading
    EXPECT_LT(group->alpha(), 1.f);
    Seconds(0.5f);
    EXPECT_EQ(group->alpha(), 0.f);
}

TEST_F(IndicatorTest, TheFullLabelShowsOnTheLastItemAndGoesWhenCountAndCapacityDiffer) {
    engine::SceneObject* label = world.Make("Max");
    auto [stack, view] = StackWith<StackMaxView>(3, [&](StackMaxView& v) { v.Configure(label, 0.5f); });
    EXPECT_FALSE(label->activeSelf());
    AddWood(stack);
    AddWood(stack);
    EXPECT_FALSE(label->activeSelf());
    AddWood(stack);
    EXPECT_TRUE(label->activeSelf());
    Seconds(0.3f);
    const float shownAt = view->transform().position().y;
    EXPECT_GT(shownAt, 0.5f);

    stack->RemoveFromStack(StackableType::Wood);
    EXPECT_FALSE(label->activeSelf());
    AddWood(stack);
    EXPECT_TRUE(label->activeSelf());
    // Three items of four is no longer full, so the label must go although the pile is unchanged.
    stack->ChangeCapacity(4);
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(IndicatorTest, ARefusalShakesThePileOnceAndRefusalsDuringTheShakeAddNone) {
    auto [stack, view] = StackWith<StackMaxView>(3, [](StackMaxView&) {});
    engine::SceneObject* pile = world.Make("Pile", &stack->object());
    // A rest position away from the origin, so a shake that ended at zero and not where it began
    // would fail the last check.
    pile->transform().SetLocalPosition({0.f, 0.5f, 0.7f});
    auto* shake = stack->object().AddComponent<StackRefusalShake>();
    shake->Configure(stack, pile);

    // Raised directly on the stack, so the test needs neither a full pile nor an item to refuse.
    stack->Refused.Raise();
    Frames(3);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_NE(pile->transform().localPosition().x, 0.f); // sideways...
    EXPECT_EQ(pile->transform().localPosition().y, 0.5f); // ...only
    stack->Refused.Raise(); // the same refusal seen again while it shakes
    stack->Refused.Raise();
    EXPECT_EQ(shake->ShakeCount(), 1);
    Seconds(0.5f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(pile->transform().localPosition(), glm::vec3(0.f, 0.5f, 0.7f)); // back in place, no drift

    stack->Refused.Raise(); // a new refusal later shakes again
    EXPECT_EQ(shake->ShakeCount(), 2);
}

// Adds a view bound to the fixture's own timer. Members of a derived class are destroyed before
// those of its base, so the timer would go before the world and the view in it; the destructor
// therefore shuts the world down first.
class TimerViewTest : public IndicatorTest {
protected:
    TimerViewTest() {
        group = MakeGroup();
        image = world.Make("Fill")->AddComponent<engine::ui::Image>();
        engine::SceneObject* o = world.Make("TimerView");
        o->HoldActivation();
        view = o->AddComponent<TimerView>();
        view->Configure(group, image, 0.5f);
        o->ReleaseActivation();
        view->Init(timer);
    }
    // The view lets go of the timer when it goes, so it must go while the timer still exists.
    ~TimerViewTest() override { world.Shutdown(); }
    void Tick(float seconds) {
        // The timer is ticked before the world steps, so the view's frame sees the new progress.
        // The small margin keeps rounding in the summed steps from adding a tick: one second makes
        // 50 ticks of 0.02 s, not 51.
        for (float t = 0.f; t < seconds - 1e-4f; t += kFrame) {
            timer.Tick(kFrame);
            world.Step(kFrame);
        }
    }

    Kestrum::Model::Timer timer;
    engine::ui::Group* group;
    engine::ui::Image* image;
    TimerView* view;
};

TEST_F(TimerViewTest, ItFadesInWithTheRunFillsWithItAndFadesOutWhenItStops) {
    EXPECT_EQ(group->alpha(), 0.f);
    timer.Start(2.f);
    Tick(1.f);
    EXPECT_EQ(group->alpha(), 1.f);
    // One second of a run of two fills half; the tolerance allows for about a frame.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    timer.Stop();
    // Checked without a step in between: stopping empties the fill at once, while the alpha needs
    // time to fade.
    EXPECT_EQ(image->fillAmount(), 0.f);
    Seconds(0.52f);
    EXPECT_EQ(group->alpha(), 0.f);

    timer.Start(0.f); // complete on its first tick, with a sane fill on the way
    timer.Tick(kFrame);
    // A share of a duration of 0 would be a division by zero, so the fill has to read 0 here.
    EXPECT_EQ(image->fillAmount(), 0.f);
}

TEST_F(TimerViewTest, AViewOutlivesATimerThatGoesFirst) {
    // Held by a pointer so that the test can end the timer while a view is still bound to it.
    auto gone = std::make_unique<Kestrum::Model::Timer>();
    view->SetEnabled(false);
    view->SetEnabled(true);
    engine::SceneObject* other = world.Make("OtherView");
    other->HoldActivation();
    auto* second = other->AddComponent<TimerView>();
    second->Configure(group, image, 0.5f);
    other->ReleaseActivation();
    second->Init(*gone);
    gone.reset(); // its zone went in an earlier frame
    // The view must have dropped its pointer when the timer was destroyed, or disabling it below
    // would reach into a dead object.
    EXPECT_EQ(second->BoundTimer(), nullptr);
    second->SetEnabled(false); // lets go of nothing, touches nothing
    second->SetEnabled(true);
    world.Step();
}

TEST_F(TimerViewTest, ACompletionDuringTheFadeInKeepsTheFadeAndOnlyResetsTheFill) {
    timer.Start(0.1f);
    // Six ticks of 0.02 s pass the end of the 0.1 s run.
    Tick(0.12f); // completed while fading in
    EXPECT_EQ(image->fillAmount(), 0.f);
    Seconds(0.5f);
    // Unlike Stop, which fades the view out, a run that completes by itself leaves the fade-in to
    // reach 1.
    EXPECT_EQ(group->alpha(), 1.f);
}

TEST_F(TimerViewTest, AViewDisabledMidRunRebindsTheSameTimerAndStaysHiddenUntilTheNextStart) {
    timer.Start(2.f);
    Tick(0.6f);
    view->SetEnabled(false);
    EXPECT_EQ(view->BoundTimer(), nullptr);
    Kestrum::Model::Timer other;
    // Disabling unbinds the timer but does not forget it: enabling binds the same one again,
    // before Init is called with another.
    view->SetEnabled(true);
    view->Init(other); // already bound again: ignored
    EXPECT_EQ(view->BoundTimer(), &timer);
    EXPECT_EQ(group->alpha(), 0.f);
    // The run is now at 1.2 s of 2 s. Being bound to a running timer does not show the view; it
    // takes a start.
    Tick(0.6f);
    EXPECT_EQ(group->alpha(), 0.f); // the run goes on unseen
    timer.Start(1.f);
    // This steps the world but not the timer, so the start alone is enough to bring the view in.
    Seconds(0.52f);
    EXPECT_EQ(group->alpha(), 1.f);
}

TEST_F(IndicatorTest, WorldCanvasesShareTheMainCameraLookedUpOnce) {
    auto canvasOn = [&](const char* name) {
        engine::SceneObject* o = world.Make(name);
        auto* canvas = o->AddComponent<engine::ui::Canvas>();
        o->AddComponent<WorldCanvasCameraSetup>()->SetCanvas(canvas);
        // Gives the setup component a frame in which to find the camera and assign it to the
        // canvas.
        Frames(1);
        return canvas;
    };
    auto* first = world.Make("Camera")->AddComponent<engine::Camera>();
    // The camera has no main tag, yet it serves while it is the only one in the world.
    EXPECT_EQ(canvasOn("A")->camera(), first);
    engine::SceneObject* later = world.Make("Main");
    later->SetTag(engine::Camera::kMainTag);
    auto* main = later->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::Main(), main);
    // Main() already answers with the tagged camera, but the one found for canvas A is kept and
    // handed out again.
    EXPECT_EQ(canvasOn("B")->camera(), first);
    engine::Destroy(&first->object());
    Frames(1);
    EXPECT_EQ(canvasOn("C")->camera(), main); // a destroyed camera is looked up again
}

} // namespace
