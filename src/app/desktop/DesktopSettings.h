#pragma once
// The player's desktop comforts, kept in the save's store so they survive a restart: where the
// window was and how big, whether it was full screen, the frame cap and the interface scale.
//
// Keys: "WindowX", "WindowY", "WindowWidth", "WindowHeight", "WindowFullscreen" (0/1), "FrameCap"
// and "UiScale". A value missing or out of range reads as the default, so a damaged or hand-edited
// save still opens a usable window.

#include <glm/glm.hpp>

namespace engine {
class KeyValueStore;
}

namespace app {

struct DesktopSettings {
    // A frame cap the player can choose: 0 is uncapped (no vsync, no pacing).
    static constexpr int kFrameCaps[] = {30, 60, 0};
    static constexpr float kUiScales[] = {0.75f, 1.f, 1.25f, 1.5f, 2.f};
    static constexpr float kMinUiScale = 0.75f;
    static constexpr float kMaxUiScale = 2.f;
    // Window corner, centred: SDL's "centred" value, kept as it is.
    static constexpr int kCentred = 0x2FFF0000;

    glm::ivec2 position{kCentred, kCentred};
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    int frameCap = 60;
    float uiScale = 1.f;

    static DesktopSettings Load(const engine::KeyValueStore& store);
    void Save(engine::KeyValueStore& store) const;

    // The next choice after the current one, round the list.
    void NextFrameCap();
    void NextUiScale();
};

} // namespace app
