#pragma once
// Registers the off-screen pointers under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterPointerTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
