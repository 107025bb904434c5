#pragma once
// Registers the tutorial's components under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterTutorialTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
