#pragma once
// Registers the analytics hub, its counters and senders under the names level data uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterAnalyticsTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
