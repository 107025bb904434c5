#pragma once

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

// The assistant character, its job states and transitions, the work animation and the roster.
void RegisterAssistantsTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
