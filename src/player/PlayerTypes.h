#pragma once
// The names level data gives the player's component types.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterPlayerTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
