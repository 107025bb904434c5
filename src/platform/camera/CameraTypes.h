#pragma once
// The names level data gives the camera component types.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterCameraTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
