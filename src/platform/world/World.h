#pragma once
// Everything one running game (or one test) needs from the engine, wired together and made current:
// the scene, the clock and the frame loop, plus the subsystems that plug into the frame.
// Only one World is current at a time; game code reaches it through the static facades
// (Scene::Current(), Time::, Tweens::, KeyValueStore::Current()).

#include <memory>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/tween/TweenManager.h"

namespace engine {

class World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Scene& scene() { return _scene; }
    Clock& clock() { return _clock; }
    FrameLoop& loop() { return _loop; }
    TweenManager& tweens() { return *_tweens; }

    // Run one frame of `unscaledDt` seconds (wall time follows the real clock).
    void Step(float unscaledDt);

    // Adds a subsystem the world owns; it is removed and destroyed with the world, last added first.
    template <class T> T& Own(std::unique_ptr<T> system) {
        T& ref = *system;
        _loop.AddSystem(system.get());
        _owned.push_back(std::move(system));
        return ref;
    }
    void AddSystem(FrameSystem* system) { _loop.AddSystem(system); }

    // Destroys every object (their OnDisable/OnDestroy run) and then the owned subsystems.
    // Idempotent; the destructor calls it. Derived worlds call it first when they own services
    // (such as the store) that objects may still use while they go.
    void Shutdown();

    // Wall-clock seconds since the world was made.
    double RealNow() const;

private:
    Scene _scene;
    Clock _clock;
    FrameLoop _loop;
    TweenManager* _tweens = nullptr; // owned, made current
    std::vector<std::unique_ptr<FrameSystem>> _owned;
    double _startWall;
};

} // namespace engine
