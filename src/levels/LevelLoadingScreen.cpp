/*
 * Runs one scene load as a routine: it starts the spinner, polls the load operation each frame to
 * fill the bar, and ends by calling back whoever asked. The text, bar and spinner are each
 * optional.
 */
#include "levels/LevelLoadingScreen.h"

#include "platform/base/Errors.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

void LevelLoadingScreen::OnWake() { engine::Scene::MarkPersistent(&object()); }

void LevelLoadingScreen::LoadScene(const std::string& sceneName, const std::string& loadingText,
                                   std::function<void()> onLoaded) {
    if (_loadOperation) throw engine::InvalidOperationException("Another scene is already loading");
    if (_loadingText) _loadingText->SetText(loadingText);
    _loadOperation = StartRoutine(LoadRoutine(sceneName, std::move(onLoaded)));
}

// Both parameters are taken by value because the routine outlives the LoadScene call, whose
// reference arguments may be gone by the next frame.
engine::Routine LevelLoadingScreen::LoadRoutine(std::string sceneName, std::function<void()> onLoaded) {
    engine::TweenHandle spin;
    if (_loadingImage) {
        // About the element's own forward axis, which faces the player; the turn keeps adding up
        // past 360 degrees, loop after loop.
        spin = engine::Tweens::LocalRotate(_loadingImage->transform(), glm::vec3(0.f, 0.f, -SpinnerDegreesPerSecond),
                                           1.f, engine::RotateMode::FastBeyond360)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Incremental);
    }
    const std::shared_ptr<engine::SceneLoadOperation> operation = engine::SceneLoader::Get().LoadSceneAsync(sceneName);
    while (!operation->isDone()) {
        if (_processSlider) _processSlider->SetFillAmount(operation->progress());
        co_await engine::NextFrame();
    }
    // A failed operation also counts as done, so it has to be told apart here. Returning skips
    // onLoaded, so LevelLoader neither raises Loaded nor destroys the screen.
    if (operation->failed()) {
        spin.Kill();
        co_return;
    }
    spin.Complete();
    if (onLoaded) onLoaded();
}
