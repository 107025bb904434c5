/*
 * Hands the canvas a camera once, in OnStart, through a reference kept in the scene's world
 * context, so the lookup is skipped while that reference still holds.
 */
#include "presentation/WorldCanvasCameraSetup.h"

#include "platform/camera/Camera.h"
#include "platform/base/WorldContext.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

void WorldCanvasCameraSetup::Reflect(engine::Fields& f) { f("_canvas", _canvas); }

namespace {
struct SharedCamera {
    engine::Ref<engine::Camera> camera;
};
} // namespace

void WorldCanvasCameraSetup::OnStart() {
    engine::Ref<engine::Camera>& camera = scene().context().Get<SharedCamera>().camera;
    if (!camera) camera = engine::Camera::Main();
    if (_canvas) _canvas->SetCamera(camera.Get());
}

// Only stores the canvas: one set after OnStart gets no camera from here.
void WorldCanvasCameraSetup::SetCanvas(engine::ui::Canvas* canvas) {
    _canvas = canvas;
}
