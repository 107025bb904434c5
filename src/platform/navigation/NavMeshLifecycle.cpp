// When the navigation mesh is built: on a finished scene load, on a rebuild request at the end of
// the frame, or when asked directly; and what agents keep across it.

#include <cstdio>
#include <exception>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavStatic.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/scene/Scene.h"

namespace engine {

void NavigationWorld::Build() {
    Build(_scene.name().empty() ? std::string("(unnamed scene)") : _scene.name(), _settings);
}

bool NavigationWorld::HasNavigationContent() const {
    return _scene.FindFirst<NavSurface>() || _scene.FindFirst<NavStatic>() || _scene.FindFirst<NavAgent>() ||
           _scene.FindFirst<NavObstacle>();
}

bool NavigationWorld::BuildForScene() {
    // This build covers whatever was asked for before it.
    _rebuildRequested = false;
    _lastBuildError.clear();
    if (!HasNavigationContent()) {
        Unbuild();
        return false;
    }
    try {
        Build();
        return true;
    } catch (const std::exception& e) {
        // The old level's mesh must not stay under the new level's agents.
        Unbuild();
        _lastBuildError = e.what();
        std::fprintf(stderr, "error: no navigation mesh, characters will not walk: %s\n", e.what());
        return false;
    }
}

void NavigationWorld::EndFrame() {
    if (_rebuildRequested) BuildForScene();
}

void NavigationWorld::Unbuild() {
    Impl& w = *_impl;
    for (NavAgent* a : w.agents) {
        RemoveFromCrowd(*a);
        // Kept for the next mesh; an agent that had arrived walks the last bit again there.
        a->_queued = a->_hasDestination;
        a->_arrived = false;
    }
    for (NavObstacle* o : w.obstacles)
        o->_ref = 0;
    w.Release();
}

} // namespace engine
