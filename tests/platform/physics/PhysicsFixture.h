#pragma once
// A headless world with physics and the project's own layer settings, plus builders for the
// shapes the physics tests need.

#include <gtest/gtest.h>

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"

namespace physics_test {

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        engine::PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
        physics = &world.Own(std::make_unique<engine::PhysicsWorld>(world.scene()));
    }
    ~PhysicsFixture() override { engine::PhysicsLayers::Reset(); }

    engine::BoxCollider* Box(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
        engine::SceneObject* o = world.Make(name);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A floor whose top face is at y = 0.
    engine::BoxCollider* Floor() { return Box("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}); }

    int Layer(const char* name) { return engine::PhysicsLayers::NameToLayer(name); }

    engine::testing::TestWorld world;
    engine::PhysicsWorld* physics = nullptr;
};

} // namespace physics_test
