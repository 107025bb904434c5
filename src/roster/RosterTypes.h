#pragma once

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

// The roster of owned assistants (AssistantsContainer).
void RegisterRosterTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
