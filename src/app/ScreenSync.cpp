/*
 * Pushes one stored size to the input layer, cameras and canvases.
 */
#include "app/ScreenSync.h"

#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace app {

void ScreenSync::Apply() const {
    // Input is optional; without it the cameras and canvases are still updated.
    if (_input) _input->SetScreenSize(_size);
    for (engine::Camera* camera : engine::Camera::Enabled()) camera->SetViewportSize(_size);
    for (engine::ui::Canvas* canvas : engine::ui::Canvas::Enabled())
        if (canvas->renderMode() == engine::ui::RenderMode::ScreenSpace) canvas->SetScreenSize(_size);
}

} // namespace app
