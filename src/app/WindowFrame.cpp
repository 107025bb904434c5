/*
 * Builds one frame in two stages: the scene through the renderer, then the interface between the
 * window's BeginUi and EndUi. Particles and debug lines are handed over ahead of the renderer's
 * Draw, so they show the same step of the world as the scene does. Presenting is left to the
 * caller, which can still read the finished picture first.
 */
#include "app/WindowFrame.h"

#include "app/Game.h"
#include "platform/camera/Camera.h"
#include "platform/rendermodel/CameraView.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiDraw.h"
#include "platform/render/Window.h"
#include "platform/scene/Transform.h"

namespace app {
namespace {

// Where the scene is seen from: the main camera, else a view from above and behind the origin,
// so a level still being authored (no camera yet) shows its floor.
engine::CameraView MainView() {
    if (const engine::Camera* cam = engine::Camera::Main()) {
        engine::CameraView view = engine::CameraView::FromTransform(cam->transform(), cam->fieldOfView(),
                                                                    cam->nearClipPlane(), cam->farClipPlane());
        if (cam->orthographic()) view.orthographicSize = cam->orthographicSize();
        return view;
    }
    engine::CameraView view;
    view.position = {0.f, 16.f, -16.f};
    // Looks back at the origin: from (0, 16, -16) the direction is about (0, -0.71, 0.71), 45
    // degrees downwards.
    view.rotation = engine::Transform::LookRotation(glm::normalize(-view.position));
    view.fovDegrees = 50.f;
    return view;
}

} // namespace

WindowFrame::WindowFrame(const std::string& spriteFolder) : _sprites(spriteFolder) {
    _interface.SetSpriteImages(&_sprites);
}

void WindowFrame::Draw(Game& game, engine::Window& window, engine::Renderer& renderer, const FrameNumbers& numbers) {
    const glm::vec2 size = window.size();
    renderer.AddParticles(_particles.Gather());
    _overlay.QueueLines(game.physics(), game.navigation(), renderer.lines());
    // The scene is sized in drawable pixels, the interface below in window units; the two differ
    // on high-density displays.
    renderer.Draw(game.scene(), MainView(), window.drawableSize());

    window.BeginUi();
    game.SyncScreen();
    _interface.Draw(window.fonts(), size);
    _interface.DrawJoysticks(size);
    _panel.Draw(game, _overlay);
    {
        engine::UiPainter top(window.fonts(), engine::UiPainter::Layer::Foreground);
        _overlay.DrawText(top, numbers, renderer.stats(), game.physics(), game.navigation());
    }
    window.EndUi();
}

} // namespace app
