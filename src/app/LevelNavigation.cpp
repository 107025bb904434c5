/*
 * Compares the scene's name with the last one seen, once per frame, and leaves a flag for the end
 * of that frame to act on.
 */
#include "app/LevelNavigation.h"

#include <cstdio>
#include <exception>

#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"

namespace app {

// Starting from the current name means the scene already present causes no build.
LevelNavigation::LevelNavigation(engine::Scene& scene, engine::NavigationWorld& navigation, std::string skipScene)
    : _scene(scene), _navigation(navigation), _skip(std::move(skipScene)), _seen(scene.name()) {}

void LevelNavigation::AfterLateTick(float /*dt*/) {
    if (_scene.name() == _seen) return;
    _seen = _scene.name();
    _pending = _seen != _skip;
}

void LevelNavigation::EndFrame() {
    if (!_pending) return;
    // Cleared before the attempt, so a failed build is not repeated every frame.
    _pending = false;
    try {
        _navigation.Build(_seen);
        ++_builds;
        _lastFailure.clear();
    } catch (const std::exception& e) {
        _lastFailure = e.what();
        std::fprintf(stderr, "brindleyard: no navigation mesh for '%s', characters will not walk: %s\n",
                     _seen.c_str(), e.what());
    }
}

} // namespace app
