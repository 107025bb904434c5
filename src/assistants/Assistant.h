#pragma once
// A purchased assistant: an AI character whose template holds job states (carrying resources,
// serving desks, burying, feeding the crematorium) and the transitions between them. It never moves
// items itself: its jobs walk it to a station and switch its collider on, and the station's zones
// then trade with its stack as they do with the player's.
//
// The roster (AssistantsContainer) gives it the scene's references and its wait points and starts it.

#include <vector>

#include "ai/AICharacter.h"
#include "platform/scene/Ref.h"

class CharacterReferences;
namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class Assistant : public AICharacter {
public:
    using AICharacter::Init;
    // The scene's references the roster gave it; null before that.
    CharacterReferences* References() const;
    // The points where the assistant idles.
    void Init(std::vector<engine::Ref<engine::SceneObject>> waitPoints) { WaitPoints = std::move(waitPoints); }

    // Empty entries (destroyed points) are skipped by whoever reads them.
    std::vector<engine::Ref<engine::SceneObject>> WaitPoints;

    void Reflect(engine::Fields& f);
};
