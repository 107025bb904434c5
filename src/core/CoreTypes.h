#pragma once
// The names level data gives core's component and asset types.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterCoreTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
