#pragma once
// The names level data gives the unlocking types.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterUnlockingTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
