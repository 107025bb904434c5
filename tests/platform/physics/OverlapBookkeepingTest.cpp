// The overlap bookkeeping against answers worked out from scratch: a yard of zones with balls that
// mostly rest, sometimes move, leave or come back, and zones switched off and on. Resting pairs
// keep their last answer and a step that sees the same overlaps as the one before keeps its
// reports, so any slip in what counts as "unchanged" shows up here as a wrong report.
#include <map>
#include <random>
#include <set>

#include "OverlapFixture.h"

using engine::BoxCollider;
using engine::Collider;
using engine::RigidBody;
using engine::SceneObject;
using engine::SphereCollider;

namespace physics_test {
namespace {

struct Visitor {
    SphereCollider* collider;
    RigidBody* body; // kinematic, or nullptr for a bodiless ball
};

class OverlapBookkeeping : public Overlaps {
protected:
    // Axis-aligned zones 2 m wide, 3 m apart on a 4 x 4 grid: they never touch each other.
    void MakeZones() {
        for (int i = 0; i < 16; ++i) {
            const glm::vec3 at(3.f * (i % 4), 0.f, 3.f * (i / 4));
            BoxCollider* zone = Box("Zone" + std::to_string(i), at, glm::vec3(2.f));
            zone->SetTrigger(true);
            zone->object().AddComponent<Recorder>(&log);
            zones.push_back(zone);
        }
    }
    void MakeBalls(std::mt19937& rng) {
        for (int i = 0; i < 24; ++i) {
            SceneObject* o = world.Make("Ball" + std::to_string(i));
            o->transform().SetPosition(RandomSpot(rng));
            auto* ball = o->AddComponent<SphereCollider>();
            ball->SetRadius(0.4f);
            RigidBody* body = nullptr;
            if (i % 4 == 0) {
                body = o->AddComponent<RigidBody>();
                body->SetKinematic(true);
            }
            balls.push_back({ball, body});
        }
    }
    static glm::vec3 RandomSpot(std::mt19937& rng) {
        std::uniform_real_distribution<float> across(-1.5f, 10.5f);
        return {across(rng), 0.f, across(rng)};
    }
    static bool Touch(const Collider& zone, const Collider& ball) {
        const glm::vec3 d = glm::abs(ball.transform().position() - zone.transform().position());
        const glm::vec3 outside = glm::max(d - glm::vec3(1.f), glm::vec3(0.f));
        return glm::dot(outside, outside) <= 0.4f * 0.4f;
    }
    // Zone name -> ball names overlapping it now, from scratch.
    std::map<std::string, std::set<std::string>> Expected() const {
        std::map<std::string, std::set<std::string>> out;
        for (const BoxCollider* z : zones) {
            if (!z->isActiveAndEnabled()) continue;
            for (const Visitor& b : balls)
                if (b.collider->isActiveAndEnabled() && Touch(*z, *b.collider))
                    out[z->object().name()].insert(b.collider->object().name());
        }
        return out;
    }

    std::vector<BoxCollider*> zones;
    std::vector<Visitor> balls;
};

TEST_F(OverlapBookkeeping, RandomPlayReportsWhatFromScratchAnswersSay) {
    std::mt19937 rng(7);
    MakeZones();
    MakeBalls(rng);
    std::uniform_real_distribution<float> chance(0.f, 1.f);
    std::map<std::string, std::set<std::string>> before;
    std::set<std::string> left;    // switched off since the last step: their pairs end silently
    std::set<std::string> rejoined; // switched off and on again: their pairs begin afresh

    for (int step = 0; step < 1500; ++step) {
        log.clear();
        world.Step(0.02f);
        const auto now = Expected();

        std::vector<std::string> expected;
        for (const auto& [zone, inside] : now)
            for (const std::string& ball : inside) {
                const bool was = before.count(zone) && before.at(zone).count(ball) && !rejoined.count(ball);
                expected.push_back(zone + (was ? ":Stay:" : ":Begin:") + ball);
            }
        for (const auto& [zone, inside] : before)
            for (const std::string& ball : inside)
                if (!(now.count(zone) && now.at(zone).count(ball)) && !left.count(zone) && !left.count(ball))
                    expected.push_back(zone + ":End:" + ball);
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> got = log;
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, expected) << "at step " << step;
        for (const BoxCollider* z : zones)
            for (const Visitor& b : balls) {
                const bool overlapping = now.count(z->object().name()) &&
                                         now.at(z->object().name()).count(b.collider->object().name());
                ASSERT_EQ(physics->IsOverlapping(*z, *b.collider), overlapping) << "at step " << step;
            }
        before = now;
        left.clear();
        rejoined.clear();

        // Quiet stretches (nothing changes for a while) alternate with busy ones.
        const float busy = (step / 50) % 2 == 0 ? 0.f : 0.08f;
        for (const Visitor& b : balls) {
            const float roll = chance(rng);
            if (roll < busy * 0.5f) {
                b.collider->transform().SetPosition(RandomSpot(rng));
            } else if (roll < busy * 0.75f) {
                const glm::vec3 at = b.collider->transform().position();
                b.collider->transform().SetPosition(at + glm::vec3(0.3f, 0.f, -0.2f));
            } else if (roll < busy * 0.9f) {
                if (b.collider->enabled()) left.insert(b.collider->object().name());
                b.collider->SetEnabled(!b.collider->enabled());
            } else if (roll < busy && b.collider->enabled()) {
                b.collider->SetEnabled(false);
                b.collider->SetEnabled(true);
                rejoined.insert(b.collider->object().name());
            }
        }
        for (BoxCollider* z : zones)
            if (chance(rng) < busy * 0.1f) {
                if (z->enabled()) left.insert(z->object().name());
                z->SetEnabled(!z->enabled());
            }
    }
}

TEST_F(Overlaps, ACollidingPartAddedToARestingBodyIsTestedAtOnce) {
    Zone();
    SceneObject* thing = world.Make("Thing");
    thing->transform().SetPosition({-4.f, 0.f, 0.f});
    for (float x : {-0.3f, 0.3f}) {
        auto* part = thing->AddComponent<SphereCollider>();
        part->SetRadius(0.2f);
        part->SetCenter({x, 0.f, 0.f});
    }
    thing->AddComponent<RigidBody>()->SetKinematic(true);
    world.RunFor(0.5f, 0.02f);
    ASSERT_TRUE(log.empty());

    // The body rests all along; only its shape grows, reaching into the zone.
    auto* reach = thing->AddComponent<SphereCollider>();
    reach->SetRadius(0.2f);
    reach->SetCenter({4.f, 0.f, 0.f});
    world.Step(0.02f);
    EXPECT_EQ(Count(log, "Zone:Begin:Thing"), 1u);
}

} // namespace
} // namespace physics_test
