#pragma once
// The names level data gives the interface's component types.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterUiTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
