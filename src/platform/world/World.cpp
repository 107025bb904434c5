#include "platform/world/World.h"

#include <chrono>

namespace engine {
namespace {
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

World::World() : _loop(_scene, _clock), _startWall(WallSeconds()) {
    Scene::SetCurrent(&_scene);
    Clock::SetCurrent(&_clock);
    _tweens = &Own(std::make_unique<TweenManager>());
    TweenManager::SetCurrent(_tweens);
}

World::~World() {
    Shutdown();
    if (Scene::Current() == &_scene) Scene::SetCurrent(nullptr);
    if (Clock::Current() == &_clock) Clock::SetCurrent(nullptr);
}

void World::Shutdown() {
    // Objects go first (their hooks may still reach the subsystems), then the subsystems.
    for (SceneObject* root : _scene.roots()) _scene.Destroy(root);
    _scene.EndOfFrame();
    while (!_owned.empty()) {
        _loop.RemoveSystem(_owned.back().get());
        _owned.pop_back();
    }
}

double World::RealNow() const { return WallSeconds() - _startWall; }

void World::Step(float unscaledDt) { _loop.Frame(unscaledDt, RealNow()); }

} // namespace engine
