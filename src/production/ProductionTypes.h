#pragma once
// Registers producers, conveyors, resource sources and containers under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterProductionTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
