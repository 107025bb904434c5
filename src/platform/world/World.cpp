#include "platform/world/World.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

World::World(WallTime wallTime)
    : _scene(_context), _loop(_scene, _clock), _wallTime(wallTime), _startWall(WallSeconds()) {
    // Stepped frames have a set length however long they take, so nothing can spiral: they run
    // every fixed step they owe, and fast forward stays as faithful as play at x1.
    _clock.SetFixedStepCatchUp(wallTime == WallTime::Stepped ? FixedStepCatchUp::EveryStep
                                                             : FixedStepCatchUp::Capped);
    _context.Enter();
    _context.Install(&_scene);
    _context.Install(&_clock);
    _tweens = &Own(std::make_unique<TweenManager>());
    _context.Install(_tweens);
}

World::~World() { Shutdown(); }

void World::Shutdown() {
    WorldContext::Scope current(_context);
    // Objects go first (their hooks may still reach the subsystems), then the subsystems.
    for (SceneObject* root : _scene.roots()) _scene.Destroy(root);
    _scene.EndOfFrame();
    while (!_owned.empty()) {
        _loop.RemoveSystem(_owned.back().get());
        _owned.pop_back();
    }
}

double World::RealNow() const {
    return _wallTime == WallTime::Stepped ? _clock.unscaledTime() : WallSeconds() - _startWall;
}

void World::Step(float unscaledDt) {
    WorldContext::Scope current(_context);
    // Stepped wall time is the unscaled time at the end of this frame, as a real clock read at the
    // frame's start would show after a frame of that length.
    const double realNow =
        _wallTime == WallTime::Stepped ? _clock.unscaledTime() + std::max(unscaledDt, 0.f) : RealNow();
    _loop.Frame(unscaledDt, realNow);
}

} // namespace engine
