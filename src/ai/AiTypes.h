/*
 * Declares the single entry point for registering AI types; forward declarations suffice for its
 * reference parameters.
 */
#pragma once

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterAiTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
