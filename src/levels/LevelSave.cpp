#include "levels/LevelSave.h"

#include <string>

#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"

void LevelSave::OnEnable() {
    _levelLoader = LevelLoader::Instance();
    if (_levelLoader) _levelLoader->Loaded.Subscribe(this, &LevelSave::OnLevelLoaded);
}

void LevelSave::OnStart() {
    engine::Scene::MarkPersistent(&object());
    if (!_levelLoader) return; // the game is quitting
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    const int32_t stored = store ? store->GetInt(CurrentLevelSaveKey, 0) : 0;
    auto level = static_cast<LevelLoader::Level>(stored);
    if (!_levelLoader->HasLevel(level)) {
        // Only table numbers are ever written, so this save was damaged: start at the first level
        // rather than refuse to start.
        store->ReportUnreadable(CurrentLevelSaveKey, "holds " + std::to_string(stored) + ", which is not a level");
        level = LevelLoader::Level::MarrowbyBar;
    }
    _levelLoader->LoadLevel(level, LoadingText);
}

void LevelSave::OnDisable() {
    if (_levelLoader) _levelLoader->Loaded.Unsubscribe(this, &LevelSave::OnLevelLoaded);
}

void LevelSave::OnLevelLoaded(LevelLoader::Level level) {
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
        store->SetInt(CurrentLevelSaveKey, static_cast<int32_t>(level));
}
