#pragma once

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

// The assistant character, its job states and transitions and the work animation.
void RegisterAssistantsTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
