// How an Image draws itself (see Image::Draw): its sprite's shape, filled as far as its fill says.
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/Painter.h"
#include "platform/ui/Rect.h"
#include "platform/ui/SpriteShape.h"

namespace engine::ui {

namespace {

constexpr float kTurn = 6.28318531f;
// Segments of a full circle; partial sweeps use their share.
constexpr int kCircleSegments = 48;
// A ring sprite's width, as a share of its radius.
constexpr float kRingWidth = 0.28f;
// An open ring (spinner) shows this share of the turn.
constexpr float kSpinnerSweep = 0.75f;

// Reused by every image: drawing is single-threaded, and a frame allocates nothing once warm.
std::vector<glm::vec2> s_points;
std::vector<float> s_sweep;

// Start direction of a radial fill (y up), from the image's origin: 0 bottom, 1 right, 2 top, 3 left.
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
glm::vec2 BoxEdge(const Box& box, float angle) {
    const glm::vec2 half = box.size() * 0.5f;
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return box.center() + d * std::min(tx, ty);
}

std::array<glm::vec2, 4> Corners(const Box& b) {
    return {b.min, glm::vec2(b.min.x, b.max.y), b.max, glm::vec2(b.max.x, b.min.y)};
}

// A picture (the back end has one by the sprite's name): stretched, or fitted when the image keeps
// its aspect; a linear fill shows the matching part of it.
void DrawPicture(const Image& image, glm::ivec2 pixels, Painter& painter, const glm::vec4& color) {
    const Box full = image.rect()->LocalRect();
    Box box = full;
    if (image.preserveAspect() && pixels.x > 0 && pixels.y > 0) {
        const float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
        glm::vec2 size = box.size();
        if (size.x > size.y * aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        box = {box.center() - size * 0.5f, box.center() + size * 0.5f};
    }
    if (box.size().x <= 0.f || box.size().y <= 0.f) return;
    Box shown = box;
    if (image.type() == ImageType::Filled) {
        const Box part = image.FilledLocalRect();
        const glm::vec2 lo = (part.min - full.min) / full.size(), hi = (part.max - full.min) / full.size();
        shown = {box.min + lo * box.size(), box.min + hi * box.size()};
    }
    if (shown.size().x > 0.f && shown.size().y > 0.f) painter.Picture(image.sprite(), box, shown, color);
}

// A nine-slice: each of the 3 x 3 cells is a part of the picture drawn into its own rectangle.
// Painter::Picture shows the part `shown` of a picture stretched over `box`; a cell is drawn by
// choosing the box over which the picture would have to stretch for that part to land on it.
void DrawSliced(const Image& image, glm::ivec2 pixels, Painter& painter, const glm::vec4& color) {
    const Box full = image.rect()->LocalRect();
    const glm::vec2 size = full.size();
    if (size.x <= 0.f || size.y <= 0.f) return;
    const glm::vec2 px(static_cast<float>(pixels.x), static_cast<float>(pixels.y));
    const glm::vec4 border = image.border();
    // Picture fractions of the cuts (u from the left, v from the bottom).
    const float u[4] = {0.f, std::min(border.x / px.x, 0.5f), std::max(1.f - border.z / px.x, 0.5f), 1.f};
    const float v[4] = {0.f, std::min(border.y / px.y, 0.5f), std::max(1.f - border.w / px.y, 0.5f), 1.f};
    // Where the cuts fall in the element: borders at their scaled size, shrunk together when the
    // element is smaller than both borders.
    const glm::vec2 lo = glm::vec2(border.x, border.y) * image.borderScale();
    const glm::vec2 hi = glm::vec2(border.z, border.w) * image.borderScale();
    const glm::vec2 fit = glm::min(glm::vec2(1.f), size / glm::max(lo + hi, glm::vec2(1e-6f)));
    const float x[4] = {full.min.x, full.min.x + lo.x * fit.x, full.max.x - hi.x * fit.x, full.max.x};
    const float y[4] = {full.min.y, full.min.y + lo.y * fit.y, full.max.y - hi.y * fit.y, full.max.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Box cell{{x[i], y[j]}, {x[i + 1], y[j + 1]}};
            const float du = u[i + 1] - u[i], dv = v[j + 1] - v[j];
            if (cell.size().x <= 0.f || cell.size().y <= 0.f || du <= 0.f || dv <= 0.f) continue;
            const glm::vec2 stretch = cell.size() / glm::vec2(du, dv);
            const glm::vec2 origin = cell.min - glm::vec2(u[i], v[j]) * stretch;
            painter.Picture(image.sprite(), Box{origin, origin + stretch}, cell, color);
        }
}

} // namespace

void Image::Draw(Painter& painter, const glm::vec4& color) const {
    const Rect* r = rect();
    if (!r) return;
    const bool radialFill = _type == ImageType::Filled && _fillMethod == FillMethod::Radial360;
    // Radial fills of pictures are left to the shapes.
    if (const glm::ivec2 pixels = painter.PictureSize(_sprite); pixels.x > 0 && !radialFill) {
        if (_type == ImageType::Sliced)
            DrawSliced(*this, pixels, painter, color);
        else
            DrawPicture(*this, pixels, painter, color);
        return;
    }
    Box box = r->LocalRect();
    const SpriteShape shape = ShapeOf(_sprite);
    // Round sprites are square drawings: they keep their proportions inside a stretched rectangle.
    if (shape != SpriteShape::Box) {
        const float side = std::min(box.size().x, box.size().y);
        const glm::vec2 c = box.center();
        box = {c - glm::vec2(side * 0.5f), c + glm::vec2(side * 0.5f)};
    }
    if (box.size().x <= 0.f || box.size().y <= 0.f) return;
    const bool radial = _type == ImageType::Filled && _fillMethod == FillMethod::Radial360;
    float sweep = radial ? _fillAmount : 1.f;
    if (shape == SpriteShape::Spinner) sweep *= kSpinnerSweep;
    if (sweep <= 0.f) return;

    const glm::vec2 centre = box.center();
    const glm::vec2 half = box.size() * 0.5f;
    const float start = radial ? RadialStartAngle(_fillOrigin) : kTurn * 0.25f;
    // Clockwise as seen: the element's own axes are what the fill is authored against.
    const float direction = (!radial || _fillClockwise) ? -1.f : 1.f;
    const int segments = std::max(2, static_cast<int>(std::ceil(sweep * kCircleSegments)));

    if (shape == SpriteShape::Ring || shape == SpriteShape::Spinner) {
        const float mid = half.x * (1.f - kRingWidth * 0.5f);
        const bool closed = sweep >= 1.f;
        s_points.clear();
        for (int i = 0; i < (closed ? segments : segments + 1); ++i) {
            const float a = start + direction * kTurn * sweep * static_cast<float>(i) / segments;
            s_points.push_back(centre + mid * glm::vec2(std::cos(a), std::sin(a)));
        }
        painter.Polyline(s_points, closed, half.x * kRingWidth, color);
        return;
    }

    if (!radial || sweep >= 1.f) {
        if (shape == SpriteShape::Box) {
            const Box shown = FilledLocalRect();
            if (shown.size().x > 0.f && shown.size().y > 0.f) painter.FillQuad(Corners(shown), color);
            return;
        }
        s_points.clear();
        for (int i = 0; i < kCircleSegments; ++i) {
            const float a = kTurn * 0.25f - kTurn * static_cast<float>(i) / kCircleSegments;
            s_points.push_back(centre + half * glm::vec2(std::cos(a), std::sin(a)));
        }
        painter.FillConvex(s_points, color);
        return;
    }

    // A radial fill of a box or a disc: a fan from the centre. A box's rim also takes the corners
    // the sweep passes, or the chords between samples would cut them off.
    s_sweep.clear();
    for (int i = 0; i <= segments; ++i) s_sweep.push_back(static_cast<float>(i) / segments);
    if (shape == SpriteShape::Box) {
        for (glm::vec2 corner : {glm::vec2(1.f, 1.f), glm::vec2(-1.f, 1.f), glm::vec2(-1.f, -1.f), glm::vec2(1.f, -1.f)}) {
            float turned = direction * (std::atan2(corner.y * half.y, corner.x * half.x) - start);
            turned = std::fmod(turned, kTurn);
            if (turned < 0.f) turned += kTurn;
            const float t = turned / (kTurn * sweep);
            if (t > 0.f && t < 1.f) s_sweep.push_back(t);
        }
        std::sort(s_sweep.begin(), s_sweep.end());
    }
    s_points.clear();
    for (float t : s_sweep) {
        const float a = start + direction * kTurn * sweep * t;
        s_points.push_back(shape == SpriteShape::Circle ? centre + half * glm::vec2(std::cos(a), std::sin(a))
                                                        : BoxEdge(box, a));
    }
    painter.FillFan(centre, s_points, color);
}

} // namespace engine::ui
