#pragma once
// Marks the colliders on its object as static obstacles for NavigationWorld::Build: their volume,
// grown by the agent radius, is cut out of the navigation mesh once, at build time. Things that
// come and go at run time are NavObstacles instead.

#include "platform/scene/Component.h"

namespace engine {

class NavStatic : public Component {};

} // namespace engine
