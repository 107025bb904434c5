#pragma once
// Gives a world-space canvas the main camera, so its labels face and project through it. The
// camera is looked up once for all canvases of a world (there is one main camera per level); a
// camera that has since been destroyed is looked up again.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Camera;
class Fields;
namespace ui {
class Canvas;
}
} // namespace engine

class WorldCanvasCameraSetup : public engine::Component {
public:
    void OnStart() override;
    void Reflect(engine::Fields& f);
    void SetCanvas(engine::ui::Canvas* canvas);

private:
    engine::Ref<engine::ui::Canvas> _canvas;
};
