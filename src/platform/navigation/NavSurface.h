#pragma once
// Marks the colliders on its object as walkable floor for NavigationWorld::Build: their tops become
// navigation mesh (as far as slope and clearance allow). A level needs at least one.

#include "platform/scene/Component.h"

namespace engine {

class NavSurface : public Component {};

} // namespace engine
