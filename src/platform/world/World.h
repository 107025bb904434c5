#pragma once
// Everything one running game (or one test) needs from the engine, wired together: the world's
// context (its registries and the pointers behind the static facades), the scene, the clock and
// the frame loop, plus the subsystems that plug into the frame.
//
// Several worlds may live in one process. A world is current from when it is made until it goes
// (the newest one wins), and while it runs a frame or shuts down; game code reaches it through the
// static facades (Scene::Current(), Time::, Camera::Main(), KeyValueStore::Current()...). When
// the newest world goes, the one before it is current again, its facades as it left them.

#include <memory>
#include <vector>

#include "platform/base/WorldContext.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/tween/TweenManager.h"

namespace engine {

// Where the clock's real time (RealSeconds waits, Time::realtimeSinceStartup) comes from.
enum class WallTime {
    Real,    // the machine's clock: windowed play; a frame catches up on at most a stall's worth of
             // fixed steps (FixedStepCatchUp::Capped)
    Stepped, // the unscaled time of the frames stepped so far: headless runs and tests, so that
             // N frames play the same game on any machine, however fast it steps them; every fixed
             // step owed runs (FixedStepCatchUp::EveryStep), at any time scale
};

class World {
public:
    explicit World(WallTime wallTime = WallTime::Real);
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    WorldContext& context() { return _context; }
    Scene& scene() { return _scene; }
    Clock& clock() { return _clock; }
    FrameLoop& loop() { return _loop; }
    TweenManager& tweens() { return *_tweens; }

    // Run one frame of `unscaledDt` seconds, with this world current.
    void Step(float unscaledDt);

    // Adds a subsystem the world owns; it is removed and destroyed with the world, last added first.
    template <class T> T& Own(std::unique_ptr<T> system) {
        T& ref = *system;
        _loop.AddSystem(system.get());
        _owned.push_back(std::move(system));
        return ref;
    }
    void AddSystem(FrameSystem* system) { _loop.AddSystem(system); }

    // Destroys every object (their OnDisable/OnDestroy run, with this world current) and then the
    // owned subsystems. Idempotent; the destructor calls it. Derived worlds call it first when they
    // own services (such as the store) that objects may still use while they go.
    void Shutdown();

    WallTime wallTime() const { return _wallTime; }
    // Seconds since the world was made: wall-clock seconds, or the stepped unscaled time.
    double RealNow() const;

private:
    // First: everything below registers with it, so it goes last.
    WorldContext _context;
    Scene _scene;
    Clock _clock;
    FrameLoop _loop;
    TweenManager* _tweens = nullptr; // owned, made current
    std::vector<std::unique_ptr<FrameSystem>> _owned;
    WallTime _wallTime;
    double _startWall;
};

} // namespace engine
