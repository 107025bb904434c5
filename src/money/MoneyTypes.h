#pragma once
// The names level data gives the money types.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterMoneyTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
