#pragma once
// Adds up the wall time a world spends inside Bullet and Detour, read from the physics and
// navigation stats right after each of their hooks (the probe is added to the world last, so its
// hooks run after theirs). A frame can hold zero, one or several fixed steps; this counts them all.

#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/FrameSystem.h"

namespace bench {

class LibraryTime : public engine::FrameSystem {
public:
    LibraryTime(const engine::PhysicsWorld& physics, const engine::NavigationWorld& navigation)
        : _physics(physics), _navigation(navigation) {}

    void FixedStep(float) override {
        const engine::PhysicsStepStats& s = _physics.lastStep();
        bullet += s.simulateSeconds;
        ours += s.syncSeconds + s.writeBackSeconds + s.overlapSeconds + s.dispatchSeconds;
        overlaps += s.overlapSeconds;
        dispatch += s.dispatchSeconds;
        ++steps;
    }
    void AfterTick(float) override {
        const engine::NavStepStats& s = _navigation.lastStep();
        detour += s.tileCacheSeconds + s.crowdSeconds;
        ours += s.syncSeconds + s.followSeconds;
    }
    void Reset() { bullet = detour = ours = overlaps = dispatch = 0.0, steps = 0; }
    double libraries() const { return bullet + detour; }

    double bullet = 0;  // stepSimulation
    double detour = 0;  // tile cache and crowd updates
    double ours = 0;    // the physics and navigation systems' own work around them, of which
    double overlaps = 0; // finding the trigger pairs that touch and their reports
    double dispatch = 0; // delivering the reports (the handlers' own time included)
    long steps = 0;     // fixed steps seen

private:
    const engine::PhysicsWorld& _physics;
    const engine::NavigationWorld& _navigation;
};

} // namespace bench
