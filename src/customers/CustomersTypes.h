/*
 * Declares the single call that registers the customer components and assets.
 */
#pragma once

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterCustomersTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
