/*
 * Walks the enabled canvases each frame and hands their graphics to an InterfacePainter. Draw
 * installs the font metrics, sorts the world canvases by depth and draws them before the screen
 * canvases. DrawCanvas starts each tree with full alpha and no tint, and DrawObject recurses with
 * both passed by value, so a branch cannot affect its siblings. The order, depth and point buffers
 * are members, so their storage is reused between frames.
 */
#include "platform/render/InterfacePass.h"

#include <imgui.h>

#include "platform/input/OnScreenJoystick.h"
#include "platform/render/InterfacePainter.h"
#include "platform/render/UiDraw.h"
#include "platform/render/Window.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Rect.h"

namespace engine {

namespace {
// Below this an element cannot be seen; alphas only multiply, so neither can its branch.
constexpr float kInvisible = 0.002f;
constexpr int kCircleSegments = 48;

ImU32 Colour(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
} // namespace

InterfacePass::~InterfacePass() {
    // The metrics object is a member, so it must be withdrawn before it is destroyed.
    ui::FontMetrics::Uninstall(&_metrics);
}

// The body face at any size: layout outside drawing has no element scale to pick a face by.
float InterfacePass::CanvasMetrics::Width(std::string_view text, float size) const {
    // The huge width limit and zero wrap width measure the text without wrapping.
    return fonts->body->CalcTextSizeA(size, 1e9f, 0.f, text.data(), text.data() + text.size()).x;
}

// ImGui spaces lines by the font size itself.
float InterfacePass::CanvasMetrics::LineHeight(float size) const { return size; }

void InterfacePass::Draw(const UiFonts& fonts, glm::vec2 windowSize) {
    _drawn = 0;
    _metrics.fonts = &fonts;
    // Width reads the body face unchecked, so the metrics are installed only once there is one.
    if (fonts.body) ui::FontMetrics::SetCurrent(&_metrics);
    InterfacePainter painter(fonts, windowSize, _points);
    painter.SetSpriteImages(_images);

    ui::Canvas::GetDrawOrder(_order);
    // World canvases belong to the scene, so they sit under every overlay; among themselves the
    // farthest is drawn first. Insertion sort: stable, and no temporary buffer (std::stable_sort
    // allocates one every frame).
    _world.clear();
    for (ui::Canvas* c : _order) {
        if (c->renderMode() != ui::RenderMode::WorldSpace || !c->isActiveAndEnabled()) continue;
        const std::pair<float, ui::Canvas*> entry(c->DepthOf(glm::vec2(0.f)), c);
        size_t i = _world.size();
        _world.push_back(entry);
        // The strict comparison leaves canvases of equal depth in draw order. Depths 3, 8, 5 end
        // up as 8, 5, 3.
        for (; i > 0 && _world[i - 1].first < entry.first; --i) _world[i] = _world[i - 1];
        _world[i] = entry;
    }
    // A world canvas whose origin is level with or behind the camera is skipped whole.
    for (const auto& [depth, canvas] : _world)
        if (depth > 0.f) DrawCanvas(painter, *canvas);
    for (ui::Canvas* c : _order)
        if (c->renderMode() == ui::RenderMode::ScreenSpace && c->isActiveAndEnabled()) DrawCanvas(painter, *c);
}

void InterfacePass::DrawCanvas(InterfacePainter& painter, const ui::Canvas& canvas) {
    if (canvas.renderMode() == ui::RenderMode::WorldSpace && !canvas.camera()) return;
    painter.SetCanvas(canvas);
    // The canvas object's own groups apply; those above a canvas do not (it is a root of its own).
    DrawObject(painter, canvas, canvas.object(), 1.f, Tint{});
}

// Goes over the components twice: first to gather alpha, tint and mask, then to draw. A group or
// button therefore affects every graphic on its object, whatever their order.
void InterfacePass::DrawObject(InterfacePainter& painter, const ui::Canvas& canvas, const SceneObject& object,
                               float alpha, Tint tint) {
    if (!object.activeInHierarchy()) return;
    const ui::Mask* mask = nullptr;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        // An enabled nested canvas ends this branch. A disabled one was passed over above, so its
        // objects draw as part of the outer canvas.
        if (auto* nested = dynamic_cast<const ui::Canvas*>(c.get()); nested && nested != &canvas) return;
        if (auto* group = dynamic_cast<const ui::Group*>(c.get())) alpha *= group->alpha();
        // A button's tint replaces the inherited one instead of multiplying it, so a Normal button
        // inside a Disabled one draws untinted.
        if (auto* button = dynamic_cast<const ui::Button*>(c.get())) {
            switch (button->state()) {
            case ui::ButtonState::Highlighted: tint = {glm::vec3(1.1f), 1.f}; break;
            case ui::ButtonState::Pressed: tint = {glm::vec3(0.75f), 1.f}; break;
            case ui::ButtonState::Disabled: tint = {glm::vec3(0.7f), 0.6f}; break;
            case ui::ButtonState::Normal: tint = {}; break;
            }
        }
        // With several usable masks on one object, the last one counts.
        if (auto* m = dynamic_cast<const ui::Mask*>(c.get()); m && m->rect()) mask = m;
    }
    // Leaves before any clip is pushed, so pushes and pops stay paired.
    if (alpha <= kInvisible) return;
    if (mask) {
        const ui::Rect& r = *mask->rect();
        painter.SetElement(r.LocalToCanvas(), r.LocalRect());
        // The clip is the mask's upright window bounds, even if the mask is rotated, and covers
        // the object's own graphics as well as its children.
        painter.PushClip(painter.ElementWindowBounds());
    }

    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<const ui::Graphic*>(c.get());
        if (!graphic || !graphic->enabled()) continue;
        const ui::Rect* rect = graphic->rect();
        if (!rect) continue;
        const glm::vec4& own = graphic->color();
        // Own alpha 0.5 under a 0.8 group on a Disabled button gives 0.5 * 0.8 * 0.6 = 0.24.
        const glm::vec4 color(glm::vec3(own) * tint.rgb, own.a * alpha * tint.alpha);
        if (color.a <= kInvisible) continue;
        // ElementVisible tests the element set last, so this must come first.
        painter.SetElement(rect->LocalToCanvas(), rect->LocalRect());
        if (!painter.ElementVisible()) continue;
        graphic->Draw(painter, color);
        ++_drawn;
    }
    // Children are visited even when the object's own graphic was skipped, since they may lie
    // elsewhere or have stronger colours.
    for (const SceneObject* child : object.children()) DrawObject(painter, canvas, *child, alpha, tint);
    if (mask) painter.PopClip();
}

void InterfacePass::DrawJoysticks(glm::vec2 windowSize) {
    ImDrawList* list = ImGui::GetForegroundDrawList();
    // Joystick positions have y up, while ImGui's runs down.
    const auto flip = [&](glm::vec2 p) { return ImVec2(p.x, windowSize.y - p.y); };
    for (const OnScreenJoystick* joystick : OnScreenJoystick::Enabled()) {
        if (!joystick->Visible()) continue;
        const float r = joystick->Radius();
        list->AddCircleFilled(flip(joystick->BasePosition()), r, Colour({1.f, 1.f, 1.f, 0.16f}), kCircleSegments);
        list->AddCircle(flip(joystick->BasePosition()), r, Colour({1.f, 1.f, 1.f, 0.45f}), kCircleSegments, 2.f);
        // The knob scales with the base: a radius of 100 gives a knob of 42.
        list->AddCircleFilled(flip(joystick->KnobPosition()), r * 0.42f, Colour({1.f, 1.f, 1.f, 0.55f}),
                              kCircleSegments);
    }
}

} // namespace engine
