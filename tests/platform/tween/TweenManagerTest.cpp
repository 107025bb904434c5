// Timing, callbacks, control and lifetime of tweens, driven through a World's frame loop.
#include <stdexcept>
#include <vector>

#include "TweenTestSupport.h"

using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::Tweens;
using tweentest::ExpectNear;
using tweentest::kFrame;

namespace {

class Tween : public tweentest::TweenWorld {};

class Faded : public engine::Component {
public:
    float alpha = 1.f;
};

TEST_F(Tween, LocalMoveEasesOutQuadByDefaultAndCompletesOnce) {
    auto& box = Make();
    int completes = 0;
    TweenHandle h = Tweens::LocalMove(box, {10, 0, 0}, 1.f).OnComplete([&] { ++completes; });
    EXPECT_TRUE(h.IsPlaying());
    // The default ease gives 1 - 0.5 * 0.5 = 0.75 at half time, hence x = 7.5.
    Seconds(0.5f);
    EXPECT_NEAR(box.localPosition().x, 7.5f, 1e-3f);
    // 30 + 29 frames make 59 of the 60, so the tween must still be running; the next frame ends
    // it.
    Frames(29);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(h.IsActive());
    Frames(1);
    EXPECT_EQ(box.localPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // More frames after the end must not fire OnComplete a second time.
    Frames(10);
    EXPECT_EQ(completes, 1);

    // No duration: done on the very next update.
    Tweens::LocalMove(box, {0, 5, 0}, 0.f).OnComplete([&] { ++completes; });
    Frames(1);
    EXPECT_EQ(box.localPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(completes, 2);
}

TEST_F(Tween, TheStartValueIsReadWhenTheDelayEnds) {
    auto& box = Make();
    TweenHandle h = Tweens::LocalMove(box, {10, 0, 0}, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    Seconds(0.25f);
    EXPECT_EQ(box.localPosition().x, 0.f);
    // Elapsed does not count the delay.
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.f);
    box.SetLocalPosition({4, 0, 0}); // moved by game code while the tween waits
    // The first quarter second uses up the delay and the rest plays half the tween, from the new
    // start: 4 + (10 - 4) / 2 = 7.
    Seconds(0.25f + 0.5f);
    EXPECT_NEAR(box.localPosition().x, 7.f, 1e-3f);
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-4f);
}

TEST_F(Tween, CompleteJumpsToTheEndOfTheLastLoopWithCallbacks) {
    // Each row moves from 2 to 10, a step of 8. Three incremental loops end at 2 + 3 * 8 = 26, and
    // an even number of yoyo loops ends back at 2. An endless tween has no last loop, so the
    // current cycle decides: 1.25 s into a yoyo it is on its way back, to 2.
    const struct {
        const char* name;
        int loops;
        LoopType type;
        float runFirst; // seconds played before Complete(); -1: complete while still in its delay
        float expectedX;
    } cases[] = {
        {"once", 1, LoopType::Restart, 0.25f, 10.f},
        {"before start: yoyo home", 2, LoopType::Yoyo, -1.f, 2.f},
        {"restart x3", 3, LoopType::Restart, 0.25f, 10.f},
        {"yoyo x2 ends home", 2, LoopType::Yoyo, 0.25f, 2.f},
        {"incremental x3", 3, LoopType::Incremental, 0.25f, 26.f},
        {"forever: end of this cycle", -1, LoopType::Restart, 2.25f, 10.f},
        {"forever yoyo, going back", -1, LoopType::Yoyo, 1.25f, 2.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& box = Make(c.name);
        const bool waits = c.runFirst < 0;
        // A waiting tween is created with its box at 0 and the box is moved to 2 later, so a start
        // value read too early would show in the result.
        box.SetLocalPosition({waits ? 0.f : 2.f, 0, 0});
        std::vector<std::string> log;
        TweenHandle h = Tweens::LocalMove(box, {10, 0, 0}, 1.f)
                            .SetLoops(c.loops, c.type)
                            .SetDelay(waits ? 5.f : 0.f)
                            .OnUpdate([&] { log.push_back("update"); })
                            .OnComplete([&] {
                                // The cast cuts off the fraction, so a box at 25.99 would log 25.
                                // This proves that the target is at its end when OnComplete runs.
                                log.push_back("complete x=" + std::to_string(static_cast<int>(box.localPosition().x)));
                            })
                            .OnKill([&] { log.push_back("kill"); });
        // One update first, so the handle is used on a tween the manager has already stepped. The
        // waiting one is still deep inside its 5 s delay.
        Frames(1);
        if (waits)
            box.SetLocalPosition({2, 0, 0}); // moved during the delay: Complete() reads the start now
        else
            Seconds(c.runFirst);
        // Drops the updates of the frames played so far, so that the log holds just what
        // Complete() causes: one last update, then complete, then kill.
        log.clear();
        h.Complete();
        EXPECT_NEAR(box.localPosition().x, c.expectedX, 1e-4f);
        const std::string ended = "complete x=" + std::to_string(static_cast<int>(c.expectedX));
        EXPECT_EQ(log, (std::vector<std::string>{"update", ended, "kill"}));
        EXPECT_FALSE(h.IsActive());
        h.Complete(); // stale: nothing happens
        EXPECT_EQ(log.size(), 3u);
    }
}

TEST_F(Tween, KillSkipsOnCompleteUnlessAskedAndStaleHandlesStayHarmless) {
    auto& box = Make();
    int completes = 0;
    int kills = 0;
    TweenHandle a = Tweens::LocalMove(box, {10, 0, 0}, 1.f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Seconds(0.5f);
    // A plain Kill leaves the target where it is, neither at the start nor at the end.
    const float x = box.localPosition().x;
    a.Kill();
    Frames(5);
    EXPECT_EQ(box.localPosition().x, x);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);

    // The killed tween's slot is reused; the old handle must not reach the new tween.
    TweenHandle b = Tweens::Scale(box, 3.f, 1.f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    a.Kill(true);
    // Each of these would show on the new tween: endless loops would make its Duration infinite
    // and Pause would end IsPlaying. The calls can still be chained on a stale handle.
    a.SetEase(Ease::InBack).SetLoops(-1).Pause();
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_EQ(b.Duration(), 1.f);
    b.Kill(true);
    EXPECT_EQ(box.localScale(), glm::vec3(3.f));
    // One completion and two kills: the first tween was killed without completing, the second with
    // it.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(TweenHandle().IsActive(), false);
}

TEST_F(Tween, CompleteAllLeavesTweensStartedByItsCallbacksRunning) {
    auto& box = Make();
    auto& other = Make("Other");
    TweenHandle next;
    int completes = 0;
    // The callback starts a tween on the same target while CompleteAll is still working through
    // that target's tweens.
    Tweens::LocalMove(box, {1, 0, 0}, 1.f).OnComplete([&] {
        ++completes;
        next = Tweens::LocalMove(box, {5, 0, 0}, 1.f).OnComplete([&] { ++completes; });
    });
    Tweens::Scale(box, 2.f, 1.f).OnComplete([&] { ++completes; });
    TweenHandle elsewhere = Tweens::LocalMove(other, {3, 0, 0}, 1.f);
    Frames(3);

    // Counts the two tweens that existed at the call. If the new one were included, a callback
    // that always starts a successor would keep this from ending.
    EXPECT_EQ(Tweens::CompleteAll(box), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(box.localPosition().x, 1.f);
    EXPECT_EQ(box.localScale(), glm::vec3(2.f));
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_TRUE(elsewhere.IsPlaying());
    EXPECT_TRUE(Tweens::IsTweening(box));
    // What is left is the tween started by the callback and the one on the other object.
    EXPECT_EQ(Tweens::ActiveCount(), 2);

    Seconds(1.f);
    EXPECT_EQ(box.localPosition().x, 5.f);
    EXPECT_EQ(completes, 3);

    Tweens::LocalMove(box, {0, 0, 0}, 1.f);
    EXPECT_EQ(Tweens::KillAll(box), 1);
    EXPECT_FALSE(Tweens::IsTweening(box));
    // A null key matches no tween.
    EXPECT_EQ(Tweens::CompleteAll(nullptr), 0);
}

TEST_F(Tween, CallbacksCanKillAndCompleteTweensIncludingThemselves) {
    auto& a = Make("A");
    auto& b = Make("B");
    auto& c = Make("C");
    auto& d = Make("D");
    std::vector<std::string> log;
    // The lambda captures the handles by reference, and ha is even named in its own initializer.
    // That works because the callback first runs inside Frames, when all four have been assigned.
    TweenHandle hb, hc, hd;
    TweenHandle ha = Tweens::LocalMove(a, {1, 0, 0}, 1.f).OnUpdate([&] {
        log.push_back("a");
        ha.Kill(); // itself, while its own callback runs
        hc.Kill(); // one later in this update
        hd.Complete();
    });
    hb = Tweens::LocalMove(b, {1, 0, 0}, 1.f).OnUpdate([&] { log.push_back("b"); });
    hc = Tweens::LocalMove(c, {1, 0, 0}, 1.f).OnUpdate([&] { log.push_back("c"); });
    hd = Tweens::LocalMove(d, {1, 0, 0}, 1.f).OnUpdate([&] { log.push_back("d"); });
    Frames(2);
    // In the first frame a logs, kills itself and c, and completes d, which logs at once from
    // inside a's callback; then b has its turn. In the second frame only b is left.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "d", "b", "b"}));
    EXPECT_EQ(d.localPosition().x, 1.f);
    EXPECT_EQ(c.localPosition().x, 0.f);
    EXPECT_TRUE(hb.IsPlaying());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(Tween, ATweenCreatedInACallbackWaitsForTheNextUpdate) {
    auto& box = Make();
    TweenHandle second;
    Tweens::LocalMove(box, {1, 0, 0}, 0.f).OnComplete([&] {
        second = Tweens::LocalMove(box, {5, 0, 0}, 1.f).SetEase(Ease::Linear);
    });
    // The zero-length tween ends in this update and its callback creates the second one. That one
    // must not be stepped in the same pass, or it would start with a frame of progress it never
    // waited for.
    Frames(1);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(second.Elapsed(), 0.f);
    EXPECT_EQ(box.localPosition().x, 1.f);
    Frames(1);
    EXPECT_NEAR(second.Elapsed(), kFrame, 1e-6f);
    // One frame of a linear move from 1 to 5 covers 4 * 1/60. The start is 1, where the first
    // tween left the box.
    EXPECT_NEAR(box.localPosition().x, 1.f + 4.f * kFrame, 1e-4f);
}

TEST_F(Tween, AThrowingCallbackIsReportedAndKillsOnlyItsTween) {
    auto boom = [] { throw std::runtime_error("boom"); };
    const struct {
        const char* hook;
        // make runs outside the try block, so creating a tween must not throw. The getter in the
        // last row is first called when the tween starts, inside Step.
        std::function<TweenHandle(engine::SceneObject&)> make;
    } cases[] = {
        {"OnUpdate", [&](engine::SceneObject& o) { return Tweens::LocalMove(o.transform(), {1, 0, 0}, 1.f).OnUpdate(boom); }},
        {"OnComplete", [&](engine::SceneObject& o) { return Tweens::LocalMove(o.transform(), {1, 0, 0}, 0.f).OnComplete(boom); }},
        {"setter", [&](engine::SceneObject&) { return Tweens::Value(0, 1, 1.f, [&](float) { boom(); }); }},
        {"getter", [&](engine::SceneObject& o) {
             return Tweens::To(*o.AddComponent<Faded>(), [&]() -> float { boom(); return 0.f; }, [](float) {}, 1.f, 1.f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        // Lives for one case: its destructor discards pending failures and turns strict mode off
        // again, so nothing carries over into the next.
        tweentest::StrictErrors strict;
        auto& thrower = MakeObject("Thrower");
        auto& bystander = Make("Bystander");
        int kills = 0;
        TweenHandle bad = c.make(thrower).OnKill([&] { ++kills; });
        TweenHandle good = Tweens::LocalMove(bystander, {1, 0, 0}, 1.f);
        try {
            world.Step(kFrame);
            ADD_FAILURE() << "the failure was not reported";
        } catch (const engine::StrictModeFailure& e) {
            // The report has to name the hook that failed.
            EXPECT_NE(std::string(e.what()).find(c.hook), std::string::npos) << e.what();
        }
        EXPECT_FALSE(bad.IsActive());
        EXPECT_EQ(kills, 1);
        // The bystander was created after the failing tween and still moved in the same step, so
        // the error surfaces only after the other tweens had their turn.
        EXPECT_GT(bystander.localPosition().x, 0.f);
        good.Kill();
    }
}

TEST_F(Tween, ATweenWhoseTargetIsDestroyedIsDroppedSilently) {
    const struct {
        const char* name;
        std::function<TweenHandle(engine::SceneObject&)> make;
    } cases[] = {
        {"transform", [](engine::SceneObject& o) { return Tweens::LocalMove(o.transform(), {9, 9, 9}, 1.f); }},
        {"fade", [](engine::SceneObject& o) {
             auto* f = o.AddComponent<Faded>();
             return Tweens::Fade(*f, [f] { return f->alpha; }, [f](float a) { f->alpha = a; }, 0.f, 1.f);
         }},
        {"value", [](engine::SceneObject& o) { return Tweens::Value(0, 1, 1.f, [](float) {}, &o); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& doomed = MakeObject(c.name);
        // Taken while the object lives. Afterwards it serves only as a key to compare and is never
        // dereferenced.
        const void* transformKey = &doomed.transform();
        int calls = 0;
        // Counts all three callbacks in one number, so that any call after the target's death is
        // noticed.
        auto counted = [&](TweenHandle h) {
            return h.OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
        };
        // Two tweens with the same target: one is only asked for its state after the target is
        // gone, the other is told to complete.
        TweenHandle updated = counted(c.make(doomed));
        TweenHandle completed = counted(c.make(doomed));
        Frames(10);
        const int callsBefore = calls;
        world.scene().Destroy(&doomed);
        Frames(1); // still updated in this frame; destroyed and freed at its end
        // The two extra calls are one OnUpdate from each tween in that last frame. OnKill is not
        // among them: a tween that loses its target ends without callbacks.
        EXPECT_EQ(calls, callsBefore + 2);
        EXPECT_FALSE(updated.IsActive());
        completed.Complete(); // before any update noticed: must not touch the target either
        EXPECT_EQ(Tweens::CompleteAll(transformKey), 0);
        // This update clears out the dropped tweens, so the count afterwards is zero.
        Frames(1);
        EXPECT_EQ(calls, callsBefore + 2);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(Tween, TimeScaleZeroFreezesGameTimeTweensOnly) {
    auto& game = Make("Game");
    auto& ui = Make("Interface");
    TweenHandle g = Tweens::LocalMove(game, {1, 0, 0}, 1.f);
    // SetUpdate(true) puts the tween on unscaled time, so it keeps running while game time stands
    // still.
    TweenHandle u = Tweens::LocalMove(ui, {1, 0, 0}, 1.f).SetUpdate(true);
    world.clock().SetTimeScale(0.f);
    Seconds(0.5f);
    EXPECT_EQ(game.localPosition().x, 0.f);
    EXPECT_EQ(g.Elapsed(), 0.f);
    EXPECT_NEAR(ui.localPosition().x, 0.75f, 1e-3f);
    Seconds(0.5f);
    EXPECT_FALSE(u.IsActive());
    EXPECT_TRUE(g.IsActive());

    world.clock().SetTimeScale(1.f);
    // Game time flows again, so from here only the pause holds the tween back.
    g.Pause();
    Seconds(0.5f);
    EXPECT_EQ(g.Elapsed(), 0.f);
    EXPECT_FALSE(g.IsPlaying());
    g.Play();
    Seconds(0.5f);
    // The time spent paused or frozen is not caught up after Play: just the last half second
    // counts.
    EXPECT_NEAR(g.Elapsed(), 0.5f, 1e-4f);
}

} // namespace
