// What zones reveal: stations that grow in, map areas in turn, camera shots, objects that wait.
#include "UnlockingFixture.h"

#include <fstream>

#include "core/ReferenceObjectList.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RigidBody.h"
#include "unlocking/MapZoneCamera.h"
#include "unlocking/OnBuyZoneUnlockActivator.h"
#include "unlocking/UnlockableMapZoneList.h"
#include "unlocking/PushClear.h"
#include "unlocking/UnlockableReference.h"

using unlocktest::UnlockingSession;
using unlocktest::Zone;

namespace {

// A station as far as lists of stations care.
class Workbench : public engine::Component {};

// Stands in for a game list of stations and records each call of the hook that the base class
// makes after an unlock.
class Workbenches : public ReferenceObjectList<Workbench> {
public:
    // Each station with its onLoad flag, in the order they were unlocked.
    std::vector<std::pair<Workbench*, bool>> recorded;

protected:
    void AfterUnlocked(Workbench* bench, bool onLoad, const std::string&) override {
        recorded.emplace_back(bench, onLoad);
    }
};

// Adds a private data folder to the session, so that the tests set the scale, collider and
// rotation they check and do not depend on the game's own templates.
class Content : public UnlockingSession {
protected:
    Content() {
        // A small data folder of its own for the station and its effect.
        std::filesystem::create_directories(dir / "data/templates");
        std::ofstream(dir / "data/templates/Workbench.json")
            << R"({"name": "Workbench", "position": [0, 0, 2], "scale": [2, 1, 2],
                   "components": [{"type": "Workbench"}]})";
        // Solid: a 2 x 1 x 2 block once grown, at (5, 0.5, 2) under the zone below.
        std::ofstream(dir / "data/templates/SolidWorkbench.json")
            << R"({"name": "SolidWorkbench", "position": [0, 0, 2], "scale": [2, 1, 2],
                   "components": [{"type": "Workbench"}],
                   "children": [{"name": "Solid", "components": [
                     {"type": "BoxCollider", "fields": {"_size": [1, 1, 1], "_center": [0, 0.5, 0]}}]}]})";
        // The quarter turn is there to be checked: the effect has to keep its template's rotation
        // when it is placed.
        std::ofstream(dir / "data/templates/Sparkle.json")
            << R"({"name": "Sparkle", "rotation": [0, 90, 0], "components": [{"type": "ParticleEffect"}]})";
        // Created after the template files are written. The component types are registered next,
        // before a test loads a template that names them.
        stationData = std::make_unique<engine::Resources>(dir / "data");
        stationData->components().Register<Workbench>("Workbench");
        RegisterAnimTypes(stationData->components(), stationData->assets());
        RegisterPhysicsTypes(stationData->components(), stationData->assets());
    }
    // Ends the session first: this body runs before stationData is destroyed, so the world's
    // objects are gone before the resources they were made from.
    ~Content() override { End(); }

    // Separate from the fixture's own resources, because it reads the small folder written above.
    std::unique_ptr<engine::Resources> stationData;
};

TEST_F(Content, AStationBoughtGrowsInWithItsEffectAndRestoredItGrowsWithout) {
    auto* zoneObject = world->Make("Zone");
    zoneObject->transform().SetPosition({5.f, 0.f, 0.f});
    zoneObject->HoldActivation();
    auto* reference = zoneObject->AddComponent<UnlockableReference>();
    reference->Configure(stationData->LoadTemplate<engine::Component>("Workbench"),
                         stationData->LoadTemplate<engine::ParticleEffect>("Sparkle"));
    auto* list = zoneObject->AddComponent<Workbenches>();
    // Linked before activation, so that the list is already attached to the reference when the
    // first station is unlocked.
    list->SetUnlockReference(reference);
    zoneObject->ReleaseActivation();
    Frames(1);

    // Both passes run in one world, first a purchase and then a restore. The list therefore ends
    // with two stations.
    for (const bool onLoad : {false, true}) {
        engine::SceneObject* station = reference->Unlock(zoneObject, onLoad, "Bench");
        EXPECT_EQ(station->parent(), zoneObject);
        // The station exists as soon as Unlock returns but starts at scale zero; growing is left
        // to the following frames.
        EXPECT_EQ(station->transform().localScale(), glm::vec3(0.f));

        // The purchase's effect only, one unit above the station, turned as its template.
        const auto effects = world->scene().FindAll<engine::ParticleEffect>();
        ASSERT_EQ(effects.size(), onLoad ? 0u : 1u) << "onLoad " << onLoad;
        if (!onLoad) {
            const glm::vec3 above = station->transform().position() + glm::vec3(0.f, 1.f, 0.f);
            EXPECT_LT(glm::distance(effects[0]->transform().position(), above), 1e-4f);
            EXPECT_NEAR(effects[0]->transform().eulerAngles().y, 90.f, 0.01f);
            EXPECT_EQ(effects[0]->playCount(), 1);
        }

        // Halfway through, the scale must lie strictly between 0 and the template's 2, which rules
        // out a jump to full size.
        Seconds(0.5f);
        EXPECT_GT(station->transform().localScale().x, 0.f);
        EXPECT_LT(station->transform().localScale().x, 2.f);
        // That makes 1.1 s in all, just past the growth and the one-second effect.
        Seconds(0.6f);
        EXPECT_EQ(station->transform().localScale(), glm::vec3(2.f, 1.f, 2.f)); // the template's own
        EXPECT_TRUE(world->scene().FindAll<engine::ParticleEffect>().empty()); // played out and gone
    }
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->recorded[0].second, false);
    EXPECT_EQ(list->recorded[1].second, true);
    EXPECT_EQ(list->recorded[1].first->object().parent(), zoneObject);
}

TEST_F(Content, AStationBuiltWhereCharactersStandPushesThemOutTheShortestWay) {
    auto* zoneObject = world->Make("Zone");
    zoneObject->transform().SetPosition({5.f, 0.f, 0.f});
    auto* reference = zoneObject->AddComponent<UnlockableReference>();
    reference->Configure(stationData->LoadTemplate<engine::Component>("SolidWorkbench"), {});
    // The block spans x 4..6, z 1..3; each character is a 0.8 box.
    const struct {
        const char* what;
        glm::vec3 at;
        bool kinematic;
        glm::vec3 expected;
    } cases[] = {
        {"near the east side", {5.3f, 0.4f, 2.1f}, false, {6.f + 0.4f + kPushClearGap, 0.4f, 2.1f}},
        {"near the south side", {4.9f, 0.4f, 1.2f}, false, {4.9f, 0.4f, 1.f - 0.4f - kPushClearGap}},
        {"beside it already", {7.f, 0.4f, 2.f}, false, {7.f, 0.4f, 2.f}},
        {"moved only by its own code", {5.f, 0.4f, 2.f}, true, {5.f, 0.4f, 2.f}},
    };
    std::vector<engine::SceneObject*> characters;
    for (const auto& c : cases) {
        engine::SceneObject* o = world->Make(c.what);
        o->transform().SetPosition(c.at);
        o->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.8f));
        auto* body = o->AddComponent<engine::RigidBody>();
        // Without gravity the height stays at 0.4, so any change of position comes from the push.
        body->SetUseGravity(false);
        // A kinematic body must stay where it is even though it stands in the middle of the block.
        body->SetKinematic(c.kinematic);
        characters.push_back(o);
    }
    engine::SceneObject* station = reference->Unlock(zoneObject, false, "Bench");
    // Checked before any frame runs: the push happens inside Unlock, while the station is still at
    // scale zero, and so must reckon with its full size.
    for (size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_LT(glm::distance(characters[i]->transform().position(), cases[i].expected), 1e-4f);
    }
    Seconds(1.2f); // the block grows in around nobody
    EXPECT_EQ(station->transform().localScale(), glm::vec3(2.f, 1.f, 2.f));
    // The character's near edge, not its centre, has to be beyond the block's east side at x = 6.
    EXPECT_GE(characters[0]->transform().position().x - 0.4f, 6.f); // still outside it
}

TEST_F(Content, HundredsOfPurchasesLeaveNoEffectBehind) {
    auto* zoneObject = world->Make("Zone");
    auto* reference = zoneObject->AddComponent<UnlockableReference>();
    reference->Configure(stationData->LoadTemplate<engine::Component>("Workbench"),
                         stationData->LoadTemplate<engine::ParticleEffect>("Sparkle"));
    Frames(1);
    size_t peak = 0;
    for (int i = 0; i < 300; ++i) {
        // The station is destroyed straight after the purchase, so its effect has to finish and
        // clean up without it.
        engine::Destroy(reference->Unlock(zoneObject, false, "Bench" + std::to_string(i)));
        Frames(6); // a purchase every tenth of a second; each effect plays for one second
        // Sampled after each purchase, since a count at the end alone would miss effects piling up
        // in between.
        peak = std::max(peak, world->scene().FindAll<engine::ParticleEffect>().size());
    }
    // At ten purchases a second and one second each, about ten effects overlap; 12 leaves a little
    // room. Effects that stayed would bring the count towards 300.
    EXPECT_LE(peak, 12u);
    Seconds(1.1f);
    EXPECT_TRUE(world->scene().FindAll<engine::ParticleEffect>().empty());
    // Counting every object also catches leftovers that no longer carry an effect component, and
    // stations that were not removed.
    EXPECT_EQ(world->scene().ObjectCount(), 1u); // the zone alone
}

TEST_F(Content, AMapListRevealsItsAreasThreeSecondsApartOrOnThreeFramesWhenRestored) {
    // Each pass builds its own areas and list, so the second does not start with areas the first
    // has already shown.
    for (const bool onLoad : {false, true}) {
        std::vector<engine::SceneObject*> roots;
        std::vector<UnlockableMapZone*> zones;
        for (int i = 0; i < 3; ++i) {
            auto* root = world->Make("Area" + std::to_string(i));
            // Hidden beforehand, so that the count of active roots shows exactly how far the list
            // has got.
            root->SetActive(false);
            roots.push_back(root);
            auto* zone = world->Make("AreaZone" + std::to_string(i))->AddComponent<UnlockableMapZone>();
            zone->Configure(root);
            zones.push_back(zone);
        }
        auto* list = world->Make("Map")->AddComponent<UnlockableMapZoneList>();
        list->Configure(zones);
        Frames(1);
        auto shown = [&] {
            int n = 0;
            for (auto* r : roots) n += r->activeSelf() ? 1 : 0;
            return n;
        };
        EXPECT_EQ(list->Unlock(&list->object(), onLoad, "Map"), &list->object());
        // The first area does not wait: it is shown within the Unlock call, whether bought or
        // restored.
        EXPECT_EQ(shown(), 1);
        if (onLoad) {
            Frames(1);
            EXPECT_EQ(shown(), 2);
            Frames(1);
            EXPECT_EQ(shown(), 3);
        } else {
            // The checks fall at 2.9, 3.1, 5.9 and 6.1 s, just before and just after each
            // three-second mark, so an early or a late reveal would both fail.
            Seconds(2.9f);
            EXPECT_EQ(shown(), 1);
            Seconds(0.2f);
            EXPECT_EQ(shown(), 2);
            Seconds(2.8f);
            EXPECT_EQ(shown(), 2);
            Seconds(0.2f);
            EXPECT_EQ(shown(), 3);
        }
        // The last area was revealed only just before, so it needs this extra time to finish
        // growing.
        Seconds(1.1f);
        for (auto* r : roots) EXPECT_EQ(r->transform().localScale(), glm::vec3(1.f)) << "onLoad " << onLoad;
    }
}

TEST_F(Content, AnAreaBoughtNowIsPresentedByItsShotsInTurnSkippingEmptyOnes) {
    auto shot = [this](const char* name) {
        auto* camera = world->Make(name)->AddComponent<engine::VirtualCamera>();
        // Starts at 0 so that a shot's turn shows as a rise to 100 and its end as a return to 0.
        camera->SetPriority(0);
        return camera;
    };
    engine::VirtualCamera* first = shot("First");
    engine::VirtualCamera* third = shot("Third");
    auto* areaObject = world->Make("AreaZone");
    areaObject->HoldActivation();
    auto* cameras = areaObject->AddComponent<MapZoneCamera>();
    // The empty middle entry must be passed over without using up a turn of its own.
    cameras->SetCameras({first, nullptr, third});
    auto* area = areaObject->AddComponent<UnlockableMapZone>();
    area->Configure(world->Make("Area"));
    areaObject->ReleaseActivation();
    Frames(1);

    area->Unlock(nullptr, true, "Area"); // restored: no show
    Frames(2);
    EXPECT_EQ(first->priority(), 0);

    area->Unlock(nullptr, false, "Area");
    // The first shot is raised inside the Unlock call, without waiting for a frame.
    EXPECT_EQ(first->priority(), 100);
    Seconds(2.9f);
    EXPECT_EQ(first->priority(), 100);
    EXPECT_EQ(third->priority(), 0);
    // At 3.1 s the third camera is already live. Had the empty entry taken its own three seconds,
    // this would come at 6 s instead.
    Seconds(0.2f);
    EXPECT_EQ(first->priority(), 0);
    EXPECT_EQ(third->priority(), 100);
    Seconds(3.f);
    // After the last shot nothing stays raised, so the view goes back to whichever camera was live
    // before.
    EXPECT_EQ(third->priority(), 0);
}

TEST_F(Content, AnObjectWaitingForItsZoneAppearsWhenPaidAndAgainWhenRestored) {
    // The first session buys the zone; the second does not send the player there, so the sign can
    // appear only because the purchase was saved.
    for (int session = 0; session < 2; ++session) {
        auto player = MakeWalkingPlayer(session == 0 ? 5 : 0);
        Zone zone = MakeZone("Sign", 1, glm::vec3(0.f));
        auto* sign = world->Make("Sign");
        sign->HoldActivation();
        // Set while the sign is held inactive, so that it knows its zone when it wakes.
        sign->AddComponent<OnBuyZoneUnlockActivator>()->SetBuyZone(zone.presenter);
        sign->ReleaseActivation();
        // The sign was released as active, so it must have switched itself off on waking. It still
        // has to hear the zone while inactive, or it could not come back.
        EXPECT_FALSE(sign->activeSelf());
        if (session == 0) {
            Frames(1);
            player.MoveTo(zone.position());
            // Just short of the 0.75 s of standing still; the further 0.2 s passes that mark and
            // pays the single coin.
            Seconds(0.7f);
            EXPECT_FALSE(sign->activeSelf());
            Seconds(0.2f);
        } else {
            Frames(1);
        }
        EXPECT_TRUE(sign->activeSelf()) << "session " << session;
        Restart();
    }
}

} // namespace
