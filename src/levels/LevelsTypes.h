#pragma once
// The names level data gives the level-boot component types.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterLevelsTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
