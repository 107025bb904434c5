#pragma once
// The names level data gives the animation component types.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterAnimTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
