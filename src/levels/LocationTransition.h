#pragma once
// A location's entrance, bought on a buy zone. Unlocking shows it; bought just now (not restored
// from the save) it also plays its reveal animation and puts up the new-location sign for
// kSignSeconds. While it is enabled, the world button in front of it fades in when the player
// steps into the area before it and out when the player leaves.
//
// The button's click opens nothing: the game has one level, so there is nowhere else to load. The
// entrance listens to it and does nothing, and a click can never do harm.

#include <string>

#include "levels/LevelLoader.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "unlocking/UnlockableObject.h"

class MoneyHolder;
class MoneyHolderTrigger;
class UnlockWorldSpaceButton;

namespace engine {
class AnimationPlayer;
class Fields;
} // namespace engine

class LocationTransition : public UnlockableObject {
public:
    static constexpr float kSignSeconds = 30.f;

    // Shows the entrance's own object and returns it.
    engine::SceneObject* Unlock(engine::SceneObject* parent, bool onLoad, const std::string& guid) override;

    LevelLoader::Level targetLevel() const { return _targetLevel; }

    void Configure(MoneyHolderTrigger* trigger, UnlockWorldSpaceButton* button,
                   engine::AnimationPlayer* unlockAnimation, engine::SceneObject* newLocationSign);

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    engine::Routine ShowSign();
    void OnPlayerEnter(MoneyHolder*);
    void OnPlayerExit(MoneyHolder*);
    void OnButtonClicked() {}

    LevelLoader::Level _targetLevel = LevelLoader::Level::MarrowbyBar;
    engine::Ref<MoneyHolderTrigger> _trigger;
    engine::Ref<UnlockWorldSpaceButton> _button;
    engine::Ref<engine::AnimationPlayer> _unlockAnimation;
    engine::Ref<engine::SceneObject> _newLocationSign;
};
