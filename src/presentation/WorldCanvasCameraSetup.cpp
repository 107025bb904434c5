#include "presentation/WorldCanvasCameraSetup.h"

#include "platform/camera/Camera.h"
#include "platform/data/Fields.h"
#include "platform/ui/Canvas.h"

void WorldCanvasCameraSetup::Reflect(engine::Fields& f) { f("_canvas", _canvas); }

void WorldCanvasCameraSetup::OnStart() {
    if (!_camera) _camera = engine::Camera::Main();
    if (_canvas) _canvas->SetCamera(_camera.Get());
}

void WorldCanvasCameraSetup::SetCanvas(engine::ui::Canvas* canvas) {
    _canvas = canvas;
}
