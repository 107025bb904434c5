#pragma once
// A headless world with navigation and the little yard pieces navigation tests lay out in code:
// floors, walls, agents, and a wait for an agent's arrival.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TestWorld.h"

namespace navtest {

// Axis-aligned footprint on the ground, for "never walked through it" checks.
struct Footprint {
    float minX, maxX, minZ, maxZ;
    bool Contains(const glm::vec3& p, float margin) const {
        return p.x > minX - margin && p.x < maxX + margin && p.z > minZ - margin && p.z < maxZ + margin;
    }
};

inline engine::SceneObject* Block(engine::testing::TestWorld& world, const std::string& name,
                                  const glm::vec3& center, const glm::vec3& size) {
    engine::SceneObject* o = world.Make(name);
    o->transform().SetPosition(center);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
}

inline bool Arrived(const engine::NavAgent& a) {
    return !a.pathPending() && a.hasPath() && a.remainingDistance() <= a.stoppingDistance();
}

class Navigation : public ::testing::Test {
protected:
    Navigation() : nav(world.Own(std::make_unique<engine::NavigationWorld>(world.scene()))) {}

    engine::SceneObject* Block(const std::string& name, const glm::vec3& center, const glm::vec3& size) {
        return navtest::Block(world, name, center, size);
    }
    // A square floor `side` metres wide with its top at y = 0, centred on `at`.
    engine::SceneObject* Floor(float side = 24.f, const glm::vec3& at = {}) {
        engine::SceneObject* o = Block("Floor", at + glm::vec3(0.f, -0.5f, 0.f), {side, 1.f, side});
        o->AddComponent<engine::NavSurface>();
        return o;
    }

    engine::NavAgent* Agent(const glm::vec3& at, float stoppingDistance = 0.5f) {
        engine::SceneObject* o = world.Make("Walker");
        o->transform().SetPosition(at);
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->SetStoppingDistance(stoppingDistance);
        return agent;
    }
    // Frames until `agent` arrives (false after `seconds`); `each` runs after every frame.
    bool Walk(engine::NavAgent* agent, float seconds, const std::function<void()>& each = {}) {
        for (float t = 0.f; t < seconds; t += engine::testing::TestWorld::kFrame) {
            world.Step();
            if (each) each();
            if (Arrived(*agent)) return true;
        }
        return false;
    }

    engine::testing::TestWorld world;
    engine::NavigationWorld& nav;
};

} // namespace navtest
