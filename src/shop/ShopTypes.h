/*
 * Declares the shop's type registration, with the registries only forward declared.
 */
#pragma once

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterShopTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
