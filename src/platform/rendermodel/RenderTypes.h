#pragma once
// The names level data gives the render model's component types ("MeshRenderer",
// "DirectionalLight"). Headless: the loader, the tests and the app all call it.

namespace engine {
class AssetRegistry;
class ComponentRegistry;
} // namespace engine

void RegisterRenderTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
