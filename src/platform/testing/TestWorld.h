#pragma once
// A headless world for tests: the scene, the frame loop, a MemoryStore made current, a seeded
// shared Random, stepped wall time (RealSeconds waits count the frames' time, not the machine's),
// and engine strict mode (a throwing hook fails the test at the end of its frame).
// Unit tests build small fixtures in code with it; integration tests load real level data into it.

#include <functional>
#include <memory>

#include "platform/store/MemoryStore.h"
#include "platform/world/World.h"

namespace engine {
class Input;
class NavigationWorld;
class PhysicsWorld;
} // namespace engine

namespace engine::testing {

class TestWorld : public World {
public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit TestWorld(uint64_t seed = 12345);
    ~TestWorld() override;

    MemoryStore& store() { return *_store; }

    // The subsystems most game tests need, made (and made current) on first use, so that tests
    // that wire their own keep working. Physics loads the project's layer settings first.
    // Navigation builds its mesh as the game's does, whenever a scene finishes loading; made after
    // a load, it builds for that level at once. A test that lays its floor in code calls
    // navigation().Build() once the floor is there.
    PhysicsWorld& physics();
    NavigationWorld& navigation();
    Input& input();

    // One frame of `dt` seconds (1/60 by default).
    void Step(float dt = kFrame) { World::Step(dt); }
    // Frames of `dt` until `seconds` of unscaled time have passed.
    void RunFor(float seconds, float dt = kFrame);
    void RunFrames(int frames, float dt = kFrame);
    // Frames until `pred` holds; false if it did not within `timeout` seconds.
    bool RunUntil(const std::function<bool()>& pred, float timeout = 10.f, float dt = kFrame);

    // A fresh root object (active) named `name`.
    SceneObject* Make(const std::string& name = "Object", SceneObject* parent = nullptr) {
        return scene().CreateObject(name, parent);
    }

private:
    std::unique_ptr<MemoryStore> _store;
    PhysicsWorld* _physics = nullptr;
    NavigationWorld* _navigation = nullptr;
    Input* _input = nullptr;
    bool _wasStrict;
    bool _levelLoaded = false;
};

} // namespace engine::testing
