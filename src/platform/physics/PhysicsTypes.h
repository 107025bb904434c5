#pragma once
// Registers the collider and body types under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterPhysicsTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
