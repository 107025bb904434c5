#pragma once
// The names level data gives the audio types: the source component and the clip and mixer assets.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterAudioTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
