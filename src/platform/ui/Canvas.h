#pragma once
// The root of a tree of interface elements and the space they lay out in.
//
// Screen space: the canvas covers the screen (pixels, bottom-left origin, y up; see Camera.h).
// Elements lay out in canvas units, which are reference-resolution pixels: the canvas scales them
// by scaleFactor() so that a layout authored for the reference resolution fills any screen,
// matching its width (matchWidthOrHeight 0), its height (1) or a blend in between (logarithmic,
// so a screen twice as wide and half as high comes out at scale 1 with a match of 0.5).
// Canvas space has its origin at the screen's centre.
//
// World space: the canvas is a flat panel in the scene, in its object's x-y plane, facing along
// its forward axis; canvas units are local units of its transform (scale it down to fit the
// world). Its size is the sizeDelta of a ui::Rect on the same object, else the reference
// resolution; its origin is that Rect's pivot (else the centre). Its elements reach the screen
// through the canvas's camera.
//
// The camera is the one given, else Camera::Main(). A screen-space canvas takes its screen size
// from an explicit SetScreenSize, else from the camera's viewport, else the reference resolution.
//
// Canvases are roots: a Canvas on an object inside another canvas starts a layout of its own and
// is sorted by its own sortingOrder. Higher sorting orders draw on top; among equal orders the one
// enabled later does.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/WorldList.h"
#include "platform/camera/Camera.h"
#include "platform/data/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Box.h"

namespace engine {
class Fields;
}

namespace engine::ui {

enum class RenderMode : int32_t { ScreenSpace, WorldSpace };

} // namespace engine::ui

template <> struct engine::EnumNames<engine::ui::RenderMode> {
    static constexpr engine::EnumEntry entries[] = {{"ScreenSpace", engine::ui::RenderMode::ScreenSpace},
                                                    {"WorldSpace", engine::ui::RenderMode::WorldSpace}};
};

namespace engine::ui {

class Canvas : public Component {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }

    // Pixels the layout is authored for (> 0 on both axes).
    glm::vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 size);
    // 0 matches the width, 1 the height; kept within [0, 1].
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // nullptr: Camera::Main().
    Camera* camera() const;
    void SetCamera(Camera* camera) { _camera = camera; }

    // Pixels; (0, 0) clears the override.
    void SetScreenSize(glm::vec2 pixels) { _screenSize = pixels; }
    glm::vec2 ScreenSize() const;
    // Pixels per canvas unit (screen space); 1 in world space. Includes the interface scale.
    float scaleFactor() const;
    // The player's interface scale, on top of every screen canvas's fit to the screen (1 = as
    // authored); kept within [0.5, 3].
    static float InterfaceScale();
    static void SetInterfaceScale(float scale);

    // The canvas's own rectangle in canvas space.
    Box RootRect() const;
    // Canvas space -> screen pixels. World space projects through the camera ((0, 0) without one).
    glm::vec2 CanvasToScreen(glm::vec2 point) const;
    // Screen pixels -> canvas space; none when a world-space canvas is seen edge-on or there is no
    // camera.
    std::optional<glm::vec2> ScreenToCanvas(glm::vec2 screen) const;
    // Depth of a canvas point in front of the camera (world space); +1 in screen space.
    float DepthOf(glm::vec2 point) const;

    // Projection game code uses to place indicators over the world: through this canvas's camera.
    // (0, 0) without a camera.
    glm::vec2 WorldToScreen(const glm::vec3& world) const;

    // The current world's enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled() { return WorldList<Canvas>::Current(); }
    // Back to front (the renderer draws in this order, the pointer tests in reverse). Reuses `out`.
    static void GetDrawOrder(std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;

    // The screen size is left out: the app sets it from the window, data has no say in it.
    void Reflect(Fields& f);

private:
    WorldList<Canvas>::Entry _enabled;

    RenderMode _renderMode = RenderMode::ScreenSpace;
    glm::vec2 _referenceResolution{1080.f, 1920.f};
    float _match = 0.f;
    int _sortingOrder = 0;
    Ref<Camera> _camera;
    glm::vec2 _screenSize{0.f};
};

} // namespace engine::ui
