#pragma once
// Loads the playable levels: shows a fresh loading screen (a template) and has it load the level's
// scene. A persistent singleton, so it outlives the boot scene it was first asked for in.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/data/EnumNames.h"
#include "platform/events/Event.h"

class LevelLoader : public Singleton<LevelLoader> {
public:
    // Stored in the save under LevelSave::CurrentLevelSaveKey: never renumber.
    enum class Level : int32_t { MarrowbyBar = 0 };

    static constexpr std::string_view ScreenTemplatePath = "Boot/LoadingSceneScreen";

    // Raised once a level's scene has replaced the previous one, before its loading screen goes.
    engine::Event<Level> Loaded;

    LevelLoader();

    // Throws ArgumentOutOfRangeException("level") for a level not in the table, and DataError when
    // the loading screen's template cannot be loaded.
    void LoadLevel(Level level, std::string loadingText);

    bool HasLevel(Level level) const { return _levels.count(level) > 0; }
    const std::map<Level, std::string>& Levels() const { return _levels; }

private:
    std::map<Level, std::string> _levels; // level -> scene name under data/levels
};

template <> struct engine::EnumNames<LevelLoader::Level> {
    static constexpr engine::EnumEntry entries[] = {{"MarrowbyBar", LevelLoader::Level::MarrowbyBar}};
};
