#include "app/UiBackend.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <imgui.h>

#include "platform/input/OnScreenJoystick.h"
#include "platform/render/SpriteImages.h"
#include "platform/render/UiDraw.h"
#include "platform/render/Window.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#if defined(BRIND_WITH_PRESENTATION)
#include "presentation/SlicedFilledImage.h"
#endif

namespace app {
namespace {

constexpr float kTurn = 6.28318531f;
// Segments of a full circle; partial sweeps use their share.
constexpr int kCircleSegments = 48;
// A ring sprite's width, as a share of its radius.
constexpr float kRingWidth = 0.28f;
// An open ring (spinner) shows this share of the turn.
constexpr float kSpinnerSweep = 0.75f;

ImU32 Colour(const glm::vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                                                 std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)));
}

ImVec2 V(glm::vec2 p) { return {p.x, p.y}; }

bool Contains(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    for (size_t i = 0; i + word.size() <= text.size(); ++i) {
        bool match = true;
        for (size_t j = 0; j < word.size() && match; ++j)
            match = std::tolower(static_cast<unsigned char>(text[i + j])) == word[j];
        if (match) return true;
    }
    return false;
}

// Start direction of a radial fill in element space (y up), from the image's origin:
// 0 bottom, 1 right, 2 top, 3 left.
float RadialStartAngle(int origin) {
    switch (origin) {
    case 1: return 0.f;
    case 2: return kTurn * 0.25f;
    case 3: return kTurn * 0.5f;
    default: return -kTurn * 0.25f;
    }
}

// Where a ray from the box's centre at `angle` leaves the box: radial fills of a rectangle sweep
// its whole area, corners included, as the authoring tool's do.
glm::vec2 BoxEdge(const engine::ui::Box& box, float angle) {
    const glm::vec2 half = box.size() * 0.5f;
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return box.center() + d * std::min(tx, ty);
}

} // namespace

SpriteShape ShapeOf(std::string_view sprite) {
    if (Contains(sprite, "spinner")) return SpriteShape::Spinner;
    if (Contains(sprite, "ring")) return SpriteShape::Ring;
    if (Contains(sprite, "circle") || Contains(sprite, "dot") || Contains(sprite, "round")) return SpriteShape::Circle;
    return SpriteShape::Box;
}

// One canvas being drawn: the mapping from element space to the window for the element at hand.
struct UiBackend::Frame {
    ImDrawList* list = nullptr;
    engine::UiPainter* painter = nullptr;
    glm::vec2 window{0.f};
    const engine::ui::Canvas* canvas = nullptr;
    bool world = false;
    glm::mat3 localToCanvas{1.f};

    // Element space -> window units, top-left origin.
    glm::vec2 Map(glm::vec2 local) const {
        const glm::vec2 c(localToCanvas * glm::vec3(local, 1.f));
        const glm::vec2 s = canvas->CanvasToScreen(c);
        return {s.x, window.y - s.y};
    }
    // World canvases: whether every corner of `box` is in front of the camera.
    bool InFront(const engine::ui::Box& box) const {
        if (!world) return true;
        const std::array<glm::vec2, 4> corners{box.min, glm::vec2(box.min.x, box.max.y), box.max,
                                               glm::vec2(box.max.x, box.min.y)};
        for (glm::vec2 p : corners)
            if (canvas->DepthOf(glm::vec2(localToCanvas * glm::vec3(p, 1.f))) <= 0.f) return false;
        return true;
    }
    // Window-space bounds of a box, to skip what lies entirely off screen.
    bool OnScreen(const engine::ui::Box& box) const {
        const std::array<glm::vec2, 4> corners{Map(box.min), Map({box.min.x, box.max.y}), Map(box.max),
                                               Map({box.max.x, box.min.y})};
        glm::vec2 lo = corners[0], hi = corners[0];
        for (glm::vec2 p : corners) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return hi.x >= 0.f && hi.y >= 0.f && lo.x <= window.x && lo.y <= window.y;
    }
    // Window units per element unit around `at` (vertical), for text and stroke sizes.
    float Scale(glm::vec2 at) const { return glm::length(Map(at + glm::vec2(0.f, 1.f)) - Map(at)); }
};

void UiBackend::Draw(const engine::UiFonts& fonts, glm::vec2 windowSize) {
    _drawn = 0;
    engine::UiPainter painter(fonts);
    Frame f;
    f.list = ImGui::GetBackgroundDrawList();
    f.painter = &painter;
    f.window = windowSize;

    engine::ui::Canvas::GetDrawOrder(_order);
    // World canvases belong to the scene, so they sit under every overlay; among themselves the
    // farthest is drawn first.
    _world.clear();
    for (engine::ui::Canvas* c : _order) {
        if (c->renderMode() != engine::ui::RenderMode::WorldSpace || !c->isActiveAndEnabled()) continue;
        _world.emplace_back(c->DepthOf(glm::vec2(0.f)), c);
    }
    std::stable_sort(_world.begin(), _world.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, canvas] : _world)
        if (depth > 0.f) DrawCanvas(f, *canvas);
    for (engine::ui::Canvas* c : _order)
        if (c->renderMode() == engine::ui::RenderMode::ScreenSpace && c->isActiveAndEnabled()) DrawCanvas(f, *c);
}

void UiBackend::DrawCanvas(Frame& f, const engine::ui::Canvas& canvas) {
    if (canvas.renderMode() == engine::ui::RenderMode::WorldSpace && !canvas.camera()) return;
    f.canvas = &canvas;
    f.world = canvas.renderMode() == engine::ui::RenderMode::WorldSpace;
    // The canvas object's own groups apply; those above a canvas do not (it is a root of its own).
    DrawObject(f, canvas.object(), 1.f, Tint{});
}

void UiBackend::DrawObject(Frame& f, const engine::SceneObject& object, float alpha, Tint tint) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (auto* canvas = dynamic_cast<const engine::ui::Canvas*>(c.get()); canvas && canvas != f.canvas) return;
        if (auto* group = dynamic_cast<const engine::ui::Group*>(c.get())) alpha *= group->alpha();
        if (auto* button = dynamic_cast<const engine::ui::Button*>(c.get())) {
            switch (button->state()) {
            case engine::ui::ButtonState::Highlighted: tint = {glm::vec3(1.1f), 1.f}; break;
            case engine::ui::ButtonState::Pressed: tint = {glm::vec3(0.75f), 1.f}; break;
            case engine::ui::ButtonState::Disabled: tint = {glm::vec3(0.7f), 0.6f}; break;
            case engine::ui::ButtonState::Normal: tint = {}; break;
            }
        }
    }
    // Alphas only multiply, so nothing below an invisible branch can show.
    if (alpha <= 0.002f) return;

    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<const engine::ui::Graphic*>(c.get());
        if (!graphic || !graphic->enabled()) continue;
        const engine::ui::Rect* rect = graphic->rect();
        if (!rect) continue;
        glm::vec4 color = graphic->color();
        color = glm::vec4(glm::vec3(color) * tint.rgb, color.a * alpha * tint.alpha);
        if (color.a <= 0.002f) continue;
        f.localToCanvas = rect->LocalToCanvas();
        if (auto* image = dynamic_cast<const engine::ui::Image*>(graphic)) DrawImage(f, *image, color);
        else if (auto* text = dynamic_cast<const engine::ui::Text*>(graphic)) DrawText(f, *text, color);
#if defined(BRIND_WITH_PRESENTATION)
        else if (auto* sliced = dynamic_cast<const SlicedFilledImage*>(graphic)) DrawSliced(f, *sliced, color);
#endif
    }
    for (const engine::SceneObject* child : object.children()) DrawObject(f, *child, alpha, tint);
}

bool UiBackend::DrawPicture(Frame& f, const engine::ui::Image& image, const glm::vec4& color) {
    using engine::ui::Box;
    const engine::SpriteImages::Picture picture = _images->Find(image.sprite());
    if (!picture) return false;
    const bool filled = image.type() == engine::ui::ImageType::Filled;
    // Radial fills of pictures are left to the shapes.
    if (filled && image.fillMethod() == engine::ui::FillMethod::Radial360) return false;
    Box box = image.rect()->LocalRect();
    if (image.preserveAspect() && picture.size.x > 0 && picture.size.y > 0) {
        const float aspect = static_cast<float>(picture.size.x) / static_cast<float>(picture.size.y);
        glm::vec2 size = box.size();
        if (size.x > size.y * aspect) size.x = size.y * aspect;
        else size.y = size.x / aspect;
        const glm::vec2 c = box.center();
        box = {c - size * 0.5f, c + size * 0.5f};
    }
    if (box.size().x <= 0.f || box.size().y <= 0.f || !f.InFront(box) || !f.OnScreen(box)) return true;
    // A linear fill shows the matching part of the picture.
    Box shown = box;
    if (filled) {
        const Box full = image.rect()->LocalRect();
        const Box part = image.FilledLocalRect();
        const glm::vec2 lo = (part.min - full.min) / full.size(), hi = (part.max - full.min) / full.size();
        shown = {box.min + lo * box.size(), box.min + hi * box.size()};
    }
    if (shown.size().x <= 0.f || shown.size().y <= 0.f) return true;
    ++_drawn;
    // Element space runs y up, the picture's rows from the top.
    const glm::vec2 uvLo = (shown.min - box.min) / box.size(), uvHi = (shown.max - box.min) / box.size();
    const auto texture = reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(picture.texture));
    f.list->AddImageQuad(texture, V(f.Map({shown.min.x, shown.max.y})), V(f.Map(shown.max)),
                         V(f.Map({shown.max.x, shown.min.y})), V(f.Map(shown.min)),
                         ImVec2(uvLo.x, 1.f - uvHi.y), ImVec2(uvHi.x, 1.f - uvHi.y), ImVec2(uvHi.x, 1.f - uvLo.y),
                         ImVec2(uvLo.x, 1.f - uvLo.y), Colour(color));
    return true;
}

void UiBackend::DrawImage(Frame& f, const engine::ui::Image& image, const glm::vec4& color) {
    using engine::ui::Box;
    if (_images && DrawPicture(f, image, color)) return;
    const engine::ui::Rect& rect = *image.rect();
    Box box = rect.LocalRect();
    const SpriteShape shape = ShapeOf(image.sprite());
    const bool round = shape != SpriteShape::Box;
    // Round sprites are square drawings: they keep their proportions inside a stretched rectangle.
    if (round) {
        const float side = std::min(box.size().x, box.size().y);
        const glm::vec2 c = box.center();
        box = {c - glm::vec2(side * 0.5f), c + glm::vec2(side * 0.5f)};
    }
    if (box.size().x <= 0.f || box.size().y <= 0.f || !f.InFront(box) || !f.OnScreen(box)) return;
    const ImU32 col = Colour(color);
    const bool filled = image.type() == engine::ui::ImageType::Filled;
    const bool radial = filled && image.fillMethod() == engine::ui::FillMethod::Radial360;
    float sweep = radial ? image.fillAmount() : 1.f;
    if (shape == SpriteShape::Spinner) sweep *= kSpinnerSweep;
    if (sweep <= 0.f) return;
    ++_drawn;

    const glm::vec2 centre = box.center();
    const float start = radial ? RadialStartAngle(image.fillOrigin()) : kTurn * 0.25f;
    // Clockwise on screen is clockwise in element space too (y up there, y down here, but the
    // element's own axes are what the fill is authored against).
    const float direction = (!radial || image.fillClockwise()) ? -1.f : 1.f;
    const int segments = std::max(2, static_cast<int>(std::ceil(sweep * kCircleSegments)));

    if (shape == SpriteShape::Ring || shape == SpriteShape::Spinner) {
        const float radius = box.size().x * 0.5f;
        const float mid = radius * (1.f - kRingWidth * 0.5f);
        _points.clear();
        for (int i = 0; i <= segments; ++i) {
            const float a = start + direction * kTurn * sweep * static_cast<float>(i) / segments;
            _points.push_back(f.Map(centre + mid * glm::vec2(std::cos(a), std::sin(a))));
        }
        const float thickness = std::max(1.f, radius * kRingWidth * f.Scale(centre));
        const bool closed = sweep >= 1.f;
        if (closed) _points.pop_back();
        f.list->AddPolyline(reinterpret_cast<const ImVec2*>(_points.data()), static_cast<int>(_points.size()), col,
                            closed ? ImDrawFlags_Closed : ImDrawFlags_None, thickness);
        return;
    }

    if (!radial || sweep >= 1.f) {
        const Box shown = shape == SpriteShape::Box ? image.FilledLocalRect() : box;
        if (shape == SpriteShape::Box) {
            if (shown.size().x <= 0.f || shown.size().y <= 0.f) return;
            f.list->AddQuadFilled(V(f.Map(shown.min)), V(f.Map({shown.min.x, shown.max.y})), V(f.Map(shown.max)),
                                  V(f.Map({shown.max.x, shown.min.y})), col);
            return;
        }
        // A disc: a convex outline, clockwise on screen for ImGui's anti-aliased fill.
        _points.clear();
        const glm::vec2 half = box.size() * 0.5f;
        for (int i = 0; i < kCircleSegments; ++i) {
            const float a = kTurn * 0.25f - kTurn * static_cast<float>(i) / kCircleSegments;
            _points.push_back(f.Map(centre + half * glm::vec2(std::cos(a), std::sin(a))));
        }
        f.list->AddConvexPolyFilled(reinterpret_cast<const ImVec2*>(_points.data()), static_cast<int>(_points.size()),
                                    col);
        return;
    }

    // A radial fill of a box or a disc: a fan of triangles from the centre. Drawn as plain triangles
    // (no anti-aliased fringe), so neighbouring slices leave no seams. A box's rim also takes the
    // corners the sweep passes, or the chords between samples would cut them off.
    _sweep.clear();
    for (int i = 0; i <= segments; ++i) _sweep.push_back(static_cast<float>(i) / segments);
    const glm::vec2 half = box.size() * 0.5f;
    if (shape == SpriteShape::Box) {
        for (glm::vec2 corner : {glm::vec2(1.f, 1.f), glm::vec2(-1.f, 1.f), glm::vec2(-1.f, -1.f), glm::vec2(1.f, -1.f)}) {
            float turned = direction * (std::atan2(corner.y * half.y, corner.x * half.x) - start);
            turned = std::fmod(turned, kTurn);
            if (turned < 0.f) turned += kTurn;
            const float t = turned / (kTurn * sweep);
            if (t > 0.f && t < 1.f) _sweep.push_back(t);
        }
        std::sort(_sweep.begin(), _sweep.end());
    }
    _points.clear();
    for (float t : _sweep) {
        const float a = start + direction * kTurn * sweep * t;
        const glm::vec2 p = shape == SpriteShape::Circle ? centre + half * glm::vec2(std::cos(a), std::sin(a))
                                                         : BoxEdge(box, a);
        _points.push_back(f.Map(p));
    }
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    const int rim = static_cast<int>(_points.size());
    f.list->PrimReserve((rim - 1) * 3, rim + 1);
    const auto base = static_cast<ImDrawIdx>(f.list->_VtxCurrentIdx);
    f.list->PrimWriteVtx(V(f.Map(centre)), uv, col);
    for (glm::vec2 p : _points) f.list->PrimWriteVtx(V(p), uv, col);
    for (int i = 0; i < rim - 1; ++i) {
        f.list->PrimWriteIdx(base);
        f.list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        f.list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
    }
}

void UiBackend::DrawText(Frame& f, const engine::ui::Text& text, const glm::vec4& color) {
    const std::string& content = text.text();
    if (content.empty()) return;
    const engine::ui::Box box = text.rect()->LocalRect();
    if (!f.InFront(box) || !f.OnScreen(box)) return;

    // The text box on screen, as drawn (its axis-aligned bounds: text is never drawn rotated).
    const std::array<glm::vec2, 4> corners{f.Map(box.min), f.Map({box.min.x, box.max.y}), f.Map(box.max),
                                           f.Map({box.max.x, box.min.y})};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (glm::vec2 p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float size = std::max(kMinTextPixels, static_cast<float>(text.fontSize()) * f.Scale(box.center()));
    const int alignment = static_cast<int>(text.alignment());
    const glm::vec2 align(static_cast<float>(alignment % 3) * 0.5f, static_cast<float>(alignment / 3) * 0.5f);

    engine::TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = size >= 24.f;
    // A soft shadow keeps light labels legible over a light floor.
    style.shadowColor = {0.f, 0.f, 0.f, 0.35f * color.a};

    // Lines are placed one by one so that centred and right-aligned lines line up as authored.
    int lines = 1 + static_cast<int>(std::count(content.begin(), content.end(), '\n'));
    const float lineHeight = f.painter->MeasureText("Ag", size, style.bold).y;
    const float blockHeight = lineHeight * static_cast<float>(lines);
    float y = lo.y + (hi.y - lo.y - blockHeight) * align.y;
    std::string_view rest(content);
    while (lines-- > 0) {
        const size_t cut = rest.find('\n');
        const std::string_view line = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        const float x = lo.x + (hi.x - lo.x) * align.x;
        style.pivot = {align.x, 0.f};
        f.painter->Text({x, y}, line, style);
        y += lineHeight;
    }
    ++_drawn;
}

#if defined(BRIND_WITH_PRESENTATION)
void UiBackend::DrawSliced(Frame& f, const SlicedFilledImage& image, const glm::vec4& color) {
    // Sprites are not images here, so a sliced bar has no borders: its filled part is a rectangle.
    static std::vector<SlicedFilledImage::Vertex> quads;
    image.GenerateMesh(SlicedFilledImage::SpriteSlices{glm::vec2(1.f), glm::vec4(0.f), 1.f}, quads);
    if (quads.empty()) return;
    const engine::ui::Box box = image.rect()->LocalRect();
    if (!f.InFront(box) || !f.OnScreen(box)) return;
    const ImU32 col = Colour(color);
    for (size_t i = 0; i + 3 < quads.size(); i += 4)
        f.list->AddQuadFilled(V(f.Map(quads[i].position)), V(f.Map(quads[i + 1].position)),
                              V(f.Map(quads[i + 2].position)), V(f.Map(quads[i + 3].position)), col);
    ++_drawn;
}
#endif

void UiBackend::DrawJoystick(const engine::OnScreenJoystick& joystick, glm::vec2 windowSize) {
    if (!joystick.Visible()) return;
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const auto flip = [&](glm::vec2 p) { return ImVec2(p.x, windowSize.y - p.y); };
    const float r = joystick.Radius();
    list->AddCircleFilled(flip(joystick.BasePosition()), r, Colour({1.f, 1.f, 1.f, 0.16f}), kCircleSegments);
    list->AddCircle(flip(joystick.BasePosition()), r, Colour({1.f, 1.f, 1.f, 0.45f}), kCircleSegments, 2.f);
    list->AddCircleFilled(flip(joystick.KnobPosition()), r * 0.42f, Colour({1.f, 1.f, 1.f, 0.55f}), kCircleSegments);
}

} // namespace app
