// Zones behind rules: locked ones open when every rule holds; hidden groups appear when theirs does.
#include "UnlockingFixture.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Canvas.h"
#include "unlocking/LocationBuyZoneUI.h"
#include "unlocking/LockedBuyZoneUI.h"
#include "unlocking/LockedZoneViewCamera.h"
#include "unlocking/UnlockRule.h"
#include "unlocking/UnlockRuleView.h"
#include "unlocking/UnlockZoneRule.h"

using unlocktest::UnlockingSession;
using unlocktest::Zone;

namespace {

// Checks zones whose purchase depends on rules, and the panel, sign, camera and hidden groups that
// react to them. Two counters drive two rules, three graves and one urn; adding to a counter
// notifies its rule, whose listeners update the zone and its views. Many checks therefore follow
// an Add directly, without a frame between, while fades, growth and camera shots need simulated
// seconds. Objects with several linked components are held inactive until configured.
class RuledZones : public UnlockingSession {
protected:
    RuledZones() {
        graves.SetSaveKey("GravesBuried");
        urns.SetSaveKey("UrnsStored");
        graveRule.Configure(&graves, 3);
        urnRule.Configure(&urns, 1);
    }
    // The rules are assets: like the level's, they outlive every component that listens to them.
    ~RuledZones() override { End(); }
    // The rules go in through the setup step, before the zone's first frame. The lambda keeps its
    // own copy of the list, but the rules themselves are shared pointers to the fixture's members
    // in the plain sense: nobody here owns them.
    Zone Locked(const std::string& guid, std::vector<UnlockRule*> rules, glm::vec3 at = glm::vec3(0.f)) {
        return MakeZone<LockedBuyZonePresenter>(guid, 10, at, [rules](LockedBuyZonePresenter& p) {
            p.SetUnlockRules(rules);
        });
    }
    // The cast is unchecked, so it may be used just on zones made as LockedBuyZonePresenter, as
    // Locked does.
    static LockedBuyZonePresenter* AsLocked(const Zone& z) { return static_cast<LockedBuyZonePresenter*>(z.presenter); }

    // The rules below point at these counters. Members are destroyed in reverse order, so
    // declaring the counters first lets them outlive the rules.
    IntProgress graves, urns;
    UnlockRule graveRule, urnRule;
};

TEST_F(RuledZones, ALockedZoneOpensWhenItsLastRuleHoldsAndSaysSoOnce) {
    struct Case {
        const char* what;
        int32_t gravesAtStart;
        int aviabledAtStart;
    };
    for (const Case& c : {Case{"rules already met at start", 3, 1}, Case{"rules met during play", 0, 0}}) {
        // The counters are shared by both cases, so each is moved by the difference to its
        // starting value: after the first case graves stands at 3, and 0 - 3 takes it back to 0.
        graves.Add(c.gravesAtStart - graves.CurrentProgress());
        urns.Add(1 - urns.CurrentProgress());
        auto player = MakeWalkingPlayer(100);
        int aviabled = 0, firstTime = 0;
        // The cases use different GUIDs, CornerA and CornerB; with the same one the second zone
        // would already be bought.
        Zone zone = MakeZone<LockedBuyZonePresenter>(
            std::string("Corner") + (c.gravesAtStart ? "A" : "B"), 10, glm::vec3(0.f),
            [&](LockedBuyZonePresenter& p) {
                p.SetUnlockRules({&graveRule, &urnRule});
                p.Aviabled.Subscribe([&] { ++aviabled; });
                // Aviabled also fires at start when the rules are already met; this event is for
                // rules met during play. That is why the first case expects 1 and 0.
                p.FirstTimeAviabled.Subscribe([&] { ++firstTime; });
            });
        Frames(1);
        EXPECT_EQ(aviabled, c.aviabledAtStart) << c.what;
        EXPECT_EQ(firstTime, 0) << c.what;

        player.MoveTo(zone.position());
        Seconds(1.f);
        if (c.gravesAtStart < 3) {
            EXPECT_EQ(player.wallet()->Value(), 100) << c.what << ": bought while locked";
            // Two of three graves: the urn rule holds, but one rule alone must not open the zone.
            // The next grave does, and a fourth must not announce it again.
            graves.Add(2);
            EXPECT_EQ(aviabled, 0) << c.what;
            graves.Add(1); // the last rule holds from this update on
            EXPECT_EQ(aviabled, 1) << c.what;
            EXPECT_EQ(firstTime, 1) << c.what;
            graves.Add(1);
            EXPECT_EQ(aviabled, 1) << c.what;
            // The player has stood in the zone since before it opened and need not walk in again
            // for the payment to begin.
            Seconds(1.f);
        }
        EXPECT_EQ(player.wallet()->Value(), 90) << c.what;
        EXPECT_TRUE(zone.content->IsUnlocked()) << c.what;
        engine::Destroy(player.rig.object);
        engine::Destroy(&zone.presenter->object());
        Frames(1);
        save->DeleteKey(Kestrum::Model::MoneyBalance::SaveKey); // the next case's player starts afresh
    }
}

TEST_F(RuledZones, TheRulePanelShowsEachRuleWhileTheZoneIsLockedAndThePlayerIsNear) {
    graves.Add(1);
    auto player = MakeWalkingPlayer();
    Zone zone = Locked("Crematory", {&graveRule, &urnRule});
    auto* panel = world->Make("Panel");
    // Held inactive so that the panel does not wake before it knows its zone, group and row
    // template.
    panel->HoldActivation();
    auto* group = panel->AddComponent<engine::ui::Group>();
    auto* ui = panel->AddComponent<LockedBuyZoneUI>();
    ui->Configure(AsLocked(zone), group, resources->LoadTemplate<UnlockRuleView>("Unlocking/UnlockRuleRow"), panel,
                  zone.area);
    panel->ReleaseActivation();
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    // One row for each rule, made from the template in the order the rules were given.
    const auto rows = panel->GetComponentsInChildren<UnlockRuleView>();
    ASSERT_EQ(rows.size(), 2u);
    auto text = [](UnlockRuleView* row) { return row->object().Find("Value")->GetComponent<engine::ui::Text>()->text(); };
    EXPECT_EQ(rows[0]->Rule(), &graveRule);
    EXPECT_EQ(text(rows[0]), "1/3");
    EXPECT_EQ(text(rows[1]), "0/1");

    player.MoveTo(zone.position());
    // Long enough for the fade to finish; the alpha must reach exactly 1, not just rise.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    // Graves goes from 1 to 3 and urns from 0 to 1, so both rows change from a count to the word,
    // with no frame in between. It also makes the zone available.
    graves.Add(2);
    urns.Add(1);
    EXPECT_EQ(text(rows[0]), "Yep");
    EXPECT_EQ(text(rows[1]), "Yep");
    player.MoveTo(unlocktest::kFarAway);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    player.MoveTo(zone.position()); // available now: the panel stays down
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

TEST_F(RuledZones, AZoneThatBecomesAvailableInPlayIsShownByItsCameraAndNamesItsLocation) {
    Zone zone = Locked("Graveyard", {&urnRule});
    auto* sign = world->Make("Sign");
    sign->HoldActivation();
    auto* canvas = sign->AddComponent<engine::ui::Canvas>();
    // Off from the start, so that finding it on later proves the zone's event switched it on.
    canvas->SetEnabled(false);
    sign->AddComponent<LocationBuyZoneUI>()->Configure(canvas, AsLocked(zone));
    sign->ReleaseActivation();
    auto* shot = world->Make("Shot");
    shot->HoldActivation();
    auto* camera = shot->AddComponent<engine::VirtualCamera>();
    camera->SetPriority(0);
    // The shot waits 0.5 s after the zone opens. The checks at 0.4, 0.6, 4.4 and 4.6 s then
    // enclose its start and its end, which puts it on screen for about four seconds.
    shot->AddComponent<LockedZoneViewCamera>()->Configure(AsLocked(zone), 0.5f);
    shot->ReleaseActivation();
    Frames(1);
    EXPECT_FALSE(canvas->enabled());
    urns.Add(1);
    // The sign is shown within the Add call itself; it does not share the camera's delay.
    EXPECT_TRUE(canvas->enabled());
    Seconds(0.4f);
    EXPECT_EQ(camera->priority(), 0);
    Seconds(0.2f);
    EXPECT_EQ(camera->priority(), 100);
    Seconds(3.8f);
    EXPECT_EQ(camera->priority(), 100);
    Seconds(0.2f);
    EXPECT_EQ(camera->priority(), 0);
}

TEST_F(RuledZones, ZonesOfAHiddenGroupAppearWhenTheirRuleHoldsAndCannotBeBoughtBefore) {
    auto player = MakeWalkingPlayer(100);
    Zone hidden = MakeZone("Hidden", 10, glm::vec3(0.f));
    Zone shown = MakeZone("Shown", 10, glm::vec3(10.f, 0.f, 0.f));
    // This rule is met before the groups are switched on, so its zone has to appear without a
    // further update of the counter.
    urns.Add(1);
    auto* groups = world->Make("Groups")->AddComponent<UnlockZoneRule>();
    // Switched off while the pairs are set, so that enabling it finds the complete list.
    groups->SetEnabled(false);
    groups->SetPairs({{{hidden.presenter}, &graveRule}, {{shown.presenter}, &urnRule}});
    groups->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(hidden.presenter->transform().localScale(), glm::vec3(0.f));
    EXPECT_FALSE(hidden.presenter->enabled());
    EXPECT_TRUE(shown.presenter->enabled());
    Seconds(1.f);
    EXPECT_EQ(shown.presenter->transform().localScale(), glm::vec3(1.f));
    EXPECT_TRUE(shown.label->IsTriggerSet("Show"));

    // Scale zero hides the zone but does not by itself prevent a purchase; the disabled presenter
    // must. A second and a half is twice the wait that starts a payment.
    player.MoveTo(hidden.position());
    Seconds(1.5f);
    EXPECT_EQ(player.wallet()->Value(), 100);
    EXPECT_EQ(hidden.owed(), 10);

    graves.Add(3);
    // The zone is enabled as soon as the rule holds, before its growth has ended.
    EXPECT_TRUE(hidden.presenter->enabled());
    EXPECT_FALSE(hidden.label->IsTriggerSet("Show")); // the label plays when the growth ends
    Seconds(1.1f);
    EXPECT_EQ(hidden.presenter->transform().localScale(), glm::vec3(1.f));
    EXPECT_TRUE(hidden.label->IsTriggerSet("Show"));
    // A player already standing there was reported while the zone was off; walking in again pays.
    player.MoveTo(unlocktest::kFarAway);
    Frames(2);
    player.MoveTo(hidden.position());
    Seconds(1.5f);
    EXPECT_TRUE(hidden.content->IsUnlocked());
}

TEST_F(RuledZones, SwitchingAZoneOffWhileThePlayerPaysStopsThePaymentAndKeepsWhatWasPaid) {
    auto player = MakeWalkingPlayer(100);
    Zone zone = MakeZone("Pausable", 1000, glm::vec3(0.f));
    Frames(1);
    player.MoveTo(zone.position());
    Seconds(0.9f);
    // Read, not assumed, since it depends on how many steps ran. If nothing was paid the test
    // stops, as the checks below would prove nothing.
    const int32_t paid = 100 - player.wallet()->Value();
    ASSERT_GT(paid, 0);
    zone.presenter->SetEnabled(false);
    Seconds(1.f);
    EXPECT_EQ(player.wallet()->Value(), 100 - paid);
    // The saved debt must match the wallet's loss: had all 100 gone, the record would say 900.
    EXPECT_EQ(StoredOwed("Pausable"), 1000 - paid);
}

} // namespace
