#pragma once
// Registers the sound players, haptic senders and the settings panel under the names level data
// uses.

namespace engine {
class ComponentRegistry;
class AssetRegistry;
} // namespace engine

void RegisterFeedbackTypes(engine::ComponentRegistry& components, engine::AssetRegistry& assets);
