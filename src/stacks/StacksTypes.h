#pragma once
// Registers the item, stack, layout and zone types under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterStacksTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
