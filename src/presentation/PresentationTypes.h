#pragma once
// Registers the stack labels, timer fills and interface helpers under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterPresentationTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
