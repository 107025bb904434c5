/*
 * Builds a world on its own store and seed, with strict mode on until the destructor puts the
 * earlier setting back. Subsystems are handed to the world through Own or Install on first
 * request, and later requests return the same one. The Run methods all advance time through Step.
 */
#include "platform/testing/TestWorld.h"

#include <cmath>

#include "platform/base/Errors.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Random.h"

namespace engine::testing {

namespace {
// The store commits at the end of every frame, as in the game.
class StoreFlush : public FrameSystem {
public:
    void EndFrame() override {
        // Looked up every frame, so a store that a test makes current later is the one flushed.
        if (KeyValueStore* s = KeyValueStore::Current()) s->Flush();
    }
};
} // namespace

TestWorld::TestWorld(uint64_t seed)
    : World(WallTime::Stepped), _store(std::make_unique<MemoryStore>()), _wasStrict(errors::Strict()) {
    // This world is current: the store and the seed are its own.
    KeyValueStore::SetCurrent(_store.get());
    Random::Shared().Seed(seed);
    errors::SetStrict(true);
    Own(std::make_unique<StoreFlush>());
    scene().Loaded.Subscribe([this](Scene&) { _levelLoaded = true; });
}

TestWorld::~TestWorld() {
    // Shuts down while _store still exists, since members are destroyed only after this body;
    // failures still pending are then dropped, not thrown.
    Shutdown();
    errors::TakePendingFailures();
    errors::SetStrict(_wasStrict);
}

PhysicsWorld& TestWorld::physics() {
    if (!_physics) {
        PhysicsLayers::LoadFile(std::string(BRIND_SOURCE_DIR) + "/data/levels/ProjectSettings.json");
        _physics = &Own(std::make_unique<PhysicsWorld>(scene()));
    }
    return *_physics;
}

NavigationWorld& TestWorld::navigation() {
    if (!_navigation) {
        physics(); // agents and obstacles read colliders
        _navigation = &Own(std::make_unique<NavigationWorld>(scene()));
        if (_levelLoaded) _navigation->BuildForScene();
    }
    return *_navigation;
}

Input& TestWorld::input() {
    if (!_input) _input = &Input::Install(*this);
    return *_input;
}

void TestWorld::RunFor(float seconds, float dt) {
    // The small subtraction absorbs rounding: a quotient of 60.00001 gives 60 frames, not 61,
    // while 2.5 still gives 3.
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    RunFrames(frames, dt);
}

void TestWorld::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

bool TestWorld::RunUntil(const std::function<bool()>& pred, float timeout, float dt) {
    // The test comes before each step, so a condition that already holds costs no frame; the check
    // after the loop covers the last step.
    for (float t = 0; t < timeout; t += dt) {
        if (pred()) return true;
        Step(dt);
    }
    return pred();
}

} // namespace engine::testing
