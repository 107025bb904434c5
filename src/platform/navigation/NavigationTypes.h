#pragma once
// Registers the navigation types under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterNavigationTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
