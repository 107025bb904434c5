#pragma once
// Every component and asset type the level data may name, from every library the game is built
// with.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

namespace app {

void RegisterGameTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);

} // namespace app
