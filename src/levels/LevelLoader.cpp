/*
 * Maps a level to a scene name and hands the load to a screen made for that call. The screen's
 * callback then raises Loaded and removes the screen.
 */
#include "levels/LevelLoader.h"

#include "levels/LevelLoadingScreen.h"
#include "platform/base/Errors.h"
#include "platform/data/Resources.h"
#include "platform/data/Template.h"
#include "platform/scene/Scene.h"

LevelLoader::LevelLoader() { _levels.emplace(Level::MarrowbyBar, "Brindleyard"); }

void LevelLoader::LoadLevel(Level level, std::string loadingText) {
    // Looked up before the screen exists, so a bad level leaves no orphaned screen behind.
    auto scene = _levels.find(level);
    if (scene == _levels.end()) throw engine::ArgumentOutOfRangeException("level");

    const engine::Template<LevelLoadingScreen> screenTemplate =
        engine::Resources::Get().LoadTemplate<LevelLoadingScreen>(ScreenTemplatePath);
    LevelLoadingScreen* screen = engine::Instantiate(screenTemplate);
    // The callback runs later, when the loader or the screen may be gone, so it holds Refs and
    // checks each before use.
    engine::Ref<LevelLoader> self(this);
    engine::Ref<LevelLoadingScreen> shown(screen);
    screen->LoadScene(scene->second, std::move(loadingText), [self, shown, level] {
        if (self) self->Loaded.Raise(level);
        if (shown) engine::Destroy(&shown->object());
    });
}
