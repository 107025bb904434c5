// Rules follow their counters; rule rows and the next-rule progress follow the rules.
#include <gtest/gtest.h>

#include "core/Progress.h"
#include "platform/base/Errors.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "unlocking/IntProgressView.h"
#include "unlocking/UnlockRule.h"
#include "unlocking/UnlockRuleProgress.h"
#include "unlocking/UnlockRuleView.h"

namespace {

TEST(UnlockRules, EachKindHoldsAsItsCounterSays) {
    IntProgress counter;
    counter.SetSaveKey("Buried");
    counter.Add(3);
    UnlockRule base;
    base.Configure(&counter, 5);
    RewardedUnlockRule rewarded;
    rewarded.Configure(&counter, 3);
    AlwaysUnlockRule always; // no counter at all

    struct Case {
        const char* what;
        const UnlockRule& rule;
        bool holds;
        bool forRewarded;
    };
    for (const Case& c : {Case{"3 of 5", base, false, false}, Case{"rewarded, 3 of 3", rewarded, true, true},
                          Case{"always", always, true, false}}) {
        EXPECT_EQ(c.rule.CanUnlock(), c.holds) << c.what;
        EXPECT_EQ(c.rule.ForRewarded(), c.forRewarded) << c.what;
    }

    int updates = 0;
    auto token = base.AddUpdateListener([&] { ++updates; });
    counter.Add(2); // holds from the update that reaches the target
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(base.CanUnlock());
    base.RemoveUpdateListener(token);
    counter.Add(1);
    EXPECT_EQ(updates, 1);

    // Listening to a rule without a counter does nothing, and never fails.
    auto none = always.AddUpdateListener([&] { ++updates; });
    always.RemoveUpdateListener(none);
    UnlockRule unassigned;
    unassigned.SetName("Broken");
    EXPECT_THROW(unassigned.CanUnlock(), engine::InvalidOperationException);
}

class RuleViews : public ::testing::Test {
protected:
    RuleViews() {
        buried.SetSaveKey("Buried");
        stored.SetSaveKey("Stored");
        graves.Configure(&buried, 5, "grave");
        urns.Configure(&stored, 2, "urn");
    }
    // Assets outlive the world whose components listen to them, as the level's do.
    IntProgress buried, stored;
    UnlockRule graves, urns;
    engine::testing::TestWorld world;
};

TEST_F(RuleViews, ARowShowsTheCountUntilTheRuleHoldsThenYep) {
    engine::SceneObject* o = world.Make("Row");
    o->HoldActivation();
    auto* value = world.Make("Value", o)->AddComponent<engine::ui::Text>();
    auto* icon = world.Make("Icon", o)->AddComponent<engine::ui::Image>();
    auto* row = o->AddComponent<UnlockRuleView>();
    row->Configure(value, icon);
    o->ReleaseActivation();

    buried.Add(3);
    row->Render(&graves);
    EXPECT_EQ(value->text(), "3/5");
    EXPECT_EQ(icon->sprite(), "grave");
    buried.Add(1);
    EXPECT_EQ(value->text(), "4/5");
    buried.Add(1);
    EXPECT_EQ(value->text(), "Yep");

    // Switched off it stops following; switched on again it catches up.
    row->SetEnabled(false);
    buried.Add(-3);
    EXPECT_EQ(value->text(), "Yep");
    row->SetEnabled(true);
    EXPECT_EQ(value->text(), "2/5");
    // Rendering another rule leaves the first one's counter alone.
    row->Render(&urns);
    buried.Add(3);
    EXPECT_EQ(value->text(), "0/2");
}

TEST_F(RuleViews, TheProgressShowsTheFirstRuleNotYetMetAndHidesWhenAllAre) {
    engine::SceneObject* o = world.Make("Progress");
    o->HoldActivation();
    engine::SceneObject* viewObject = world.Make("View", o);
    auto* text = viewObject->AddComponent<engine::ui::Text>();
    auto* view = viewObject->AddComponent<IntProgressView>();
    view->SetText(text);
    view->SetPattern("{0} of {1} ({0})");
    auto* progress = o->AddComponent<UnlockRuleProgress>();
    progress->Configure({&urns, &graves}, &buried, view);
    o->ReleaseActivation();

    stored.Add(2); // the first rule is met
    buried.Add(1);
    world.Step();
    EXPECT_EQ(text->text(), "1 of 5 (1)");
    buried.Add(3);
    EXPECT_EQ(text->text(), "4 of 5 (4)");
    buried.Add(1);
    EXPECT_FALSE(viewObject->activeSelf());
}

} // namespace
