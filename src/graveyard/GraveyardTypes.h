#pragma once
// Registers the graves, the graveyard button, the diggers, the crematorium's effects and the urn
// storage under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterGraveyardTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
