#pragma once
// Boot-scene component that starts the game: it loads the level that was loaded last (the first
// one on a fresh save) and remembers each level once it has loaded. It survives the scene change.

#include <string_view>

#include "levels/LevelLoader.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LevelSave : public engine::Component {
public:
    // Integer: the last loaded level's number.
    static constexpr std::string_view CurrentLevelSaveKey = "CurrentLevelSaveKey";
    static constexpr const char* LoadingText = "Loading";

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnLevelLoaded(LevelLoader::Level level);

    engine::Ref<LevelLoader> _levelLoader;
};
