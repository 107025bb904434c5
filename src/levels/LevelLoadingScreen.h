#pragma once
// The loading screen: a caption, a progress bar and a spinner, made from the template
// LevelLoader::ScreenTemplatePath for each load. It survives the scene change it shows, and whoever
// started it destroys it when told the scene has loaded.

#include <functional>
#include <string>

#include "platform/data/Fields.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LevelLoadingScreen : public engine::Component {
public:
    // Degrees a second, clockwise as the player looks at the screen.
    static constexpr float SpinnerDegreesPerSecond = 360.f;

    void Reflect(engine::Fields& f) {
        f("_loadingText", _loadingText);
        f("_processSlider", _processSlider);
        f("_loadingImage", _loadingImage);
    }

    void OnWake() override;

    // Shows `loadingText` and loads `sceneName` asynchronously; calls `onLoaded` once it has
    // replaced the current scene. A screen loads once: a second call throws
    // InvalidOperationException("Another scene is already loading"). A load that fails calls
    // nothing (the scene loader reports why) and the screen stays up.
    void LoadScene(const std::string& sceneName, const std::string& loadingText, std::function<void()> onLoaded);

    bool HasStartedLoading() const { return static_cast<bool>(_loadOperation); }

private:
    engine::Routine LoadRoutine(std::string sceneName, std::function<void()> onLoaded);

    engine::Ref<engine::ui::Text> _loadingText;
    engine::Ref<engine::ui::Image> _processSlider; // filled image: fillAmount is the progress, 0 ... 1
    engine::Ref<engine::ui::Image> _loadingImage;  // the spinner
    engine::RoutineHandle _loadOperation;          // set once a load has started
};
