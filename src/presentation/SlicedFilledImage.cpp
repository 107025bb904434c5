/*
 * Turns a rectangle, a sprite's borders and a fill amount into clipped quads. The setters and
 * Reflect store the values and bump the revision. The member GenerateMesh hands its rectangle and
 * the stored values to the static one, which fits the borders, cuts the area into a three by three
 * grid and clips each cell at the fill edge. Draw takes the same path with a borderless sprite and
 * paints the quads in one colour.
 */
#include "presentation/SlicedFilledImage.h"

#include <algorithm>
#include <array>

#include "platform/data/Fields.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Rect.h"

namespace {

// The multiplier ends up as a divisor in FittedBorders, where zero would give infinite or NaN
// borders.
constexpr float kMinMultiplier = 0.01f;

// Border sizes in the rectangle's units, shrunk in proportion where both borders of an axis do
// not fit, as the slices would otherwise overlap and turn inside out.
glm::vec4 FittedBorders(const engine::ui::Box& rect, const SlicedFilledImage::SpriteSlices& sprite, float multiplier) {
    // A 20 pixel border at 100 pixels per unit and multiplier 2 becomes 20 / 200 = 0.1 units, so a
    // larger multiplier makes thinner borders. The 1e-6 floor prevents a division by zero.
    const float unitsPerPixel = 1.f / (std::max(sprite.pixelsPerUnit, 1e-6f) * multiplier);
    glm::vec4 b = glm::max(sprite.border, glm::vec4(0.f)) * unitsPerPixel;
    const glm::vec2 size = rect.size();
    for (int axis = 0; axis < 2; ++axis) {
        // Components 0 and 2 are left and right, 1 and 3 bottom and top, so axis and axis + 2 are
        // opposite borders.
        const float sum = b[axis] + b[axis + 2];
        if (sum > size[axis] && sum > 0.f) {
            // Borders of 30 and 10 on a width of 20 give k = 0.5 and become 15 and 5, which leaves
            // the centre no width.
            const float k = size[axis] / sum;
            b[axis] *= k;
            b[axis + 2] *= k;
        }
    }
    return b;
}

// One grid cell, kept as two corners so that Clip can move a single edge together with its texture
// coordinate.
struct Quad {
    glm::vec2 min, max;     // position
    glm::vec2 uvMin, uvMax; // texture
};

// Cuts the quad to the filled part; false when nothing of it is left.
bool Clip(Quad& q, SlicedFilledImage::FillDirection direction, const engine::ui::Box& rect, float fill) {
    using Dir = SlicedFilledImage::FillDirection;
    const int axis = (direction == Dir::Right || direction == Dir::Left) ? 0 : 1;
    const float length = rect.max[axis] - rect.min[axis];
    // Reads the quad's present edges, so it must be called before q.min or q.max moves; afterwards
    // the texture would be squeezed into the shorter quad instead of cut.
    const auto lerpUv = [&](float pos) {
        const float span = q.max[axis] - q.min[axis];
        const float t = span > 0.f ? (pos - q.min[axis]) / span : 0.f;
        return q.uvMin[axis] + (q.uvMax[axis] - q.uvMin[axis]) * t;
    };
    if (direction == Dir::Right || direction == Dir::Up) {
        // The cut is measured on the whole rectangle, not on this quad: for 0 to 100 at fill 0.25
        // it lies at 25, so a quad from 20 to 80 keeps 20 to 25 and one starting at 80 is dropped.
        const float cut = rect.min[axis] + length * fill;
        if (q.min[axis] >= cut) return false;
        if (q.max[axis] > cut) {
            q.uvMax[axis] = lerpUv(cut);
            q.max[axis] = cut;
        }
    } else {
        // The mirror case: 0 to 100 at fill 0.25 cuts at 75, and the quad's lower edge moves up to
        // it.
        const float cut = rect.max[axis] - length * fill;
        if (q.max[axis] <= cut) return false;
        if (q.min[axis] < cut) {
            q.uvMin[axis] = lerpUv(cut);
            q.min[axis] = cut;
        }
    }
    return q.max.x > q.min.x && q.max.y > q.min.y;
}

} // namespace

void SlicedFilledImage::Reflect(engine::Fields& f) {
    Graphic::Reflect(f);
    f("m_Sprite", m_Sprite);
    f("m_FillDirection", m_FillDirection);
    f("m_FillAmount", m_FillAmount);
    f("m_FillCenter", m_FillCenter);
    f("m_PixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
    f("m_OverrideSprite", m_OverrideSprite);
    // Data bypasses the setters; the mesh code relies on their limits.
    SetFillAmount(m_FillAmount);
    SetPixelsPerUnitMultiplier(m_PixelsPerUnitMultiplier);
    Changed();
}

void SlicedFilledImage::SetSprite(std::string_view name) {
    m_Sprite.assign(name.data(), name.size());
    Changed();
}

void SlicedFilledImage::SetOverrideSprite(std::string_view name) {
    m_OverrideSprite.assign(name.data(), name.size());
    Changed();
}

void SlicedFilledImage::SetFillDirection(FillDirection direction) {
    m_FillDirection = direction;
    Changed();
}

void SlicedFilledImage::SetFillAmount(float amount) {
    // NaN (an elapsed share of a zero-length run) reads as empty rather than poisoning the mesh.
    m_FillAmount = amount >= 0.f ? std::min(amount, 1.f) : 0.f;
    Changed();
}

void SlicedFilledImage::SetFillCenter(bool fill) {
    m_FillCenter = fill;
    Changed();
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float multiplier) {
    m_PixelsPerUnitMultiplier = std::max(multiplier, kMinMultiplier);
    Changed();
}

void SlicedFilledImage::Draw(engine::ui::Painter& painter, const glm::vec4& color) const {
    GenerateMesh(SpriteSlices{glm::vec2(1.f), glm::vec4(0.f), 1.f}, _quads);
    // Writing the bound as i + 3 keeps an empty list out of the loop, where size() - 3 would wrap
    // around.
    for (size_t i = 0; i + 3 < _quads.size(); i += 4)
        painter.FillQuad({_quads[i].position, _quads[i + 1].position, _quads[i + 2].position, _quads[i + 3].position},
                         color);
}

void SlicedFilledImage::GenerateMesh(const SpriteSlices& sprite, std::vector<Vertex>& out) const {
    out.clear();
    const engine::ui::Rect* r = rect();
    if (!r) return;
    GenerateMesh(r->LocalRect(), sprite, m_FillDirection, m_FillAmount, m_FillCenter, m_PixelsPerUnitMultiplier, out);
}

void SlicedFilledImage::GenerateMesh(const engine::ui::Box& rect, const SpriteSlices& sprite,
                                     FillDirection direction, float fillAmount, bool fillCenter,
                                     float pixelsPerUnitMultiplier, std::vector<Vertex>& out) {
    out.clear();
    // The negated test also turns NaN away, which fillAmount <= 0 would let through; callers of
    // the static form have not passed the setters' limits.
    if (!(fillAmount > 0.f)) return;
    fillAmount = std::min(fillAmount, 1.f);
    const glm::vec4 b = FittedBorders(rect, sprite, std::max(pixelsPerUnitMultiplier, kMinMultiplier));

    const std::array<float, 4> xs{rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
    const auto uvOf = [&](float border, float size) { return size > 0.f ? std::clamp(border / size, 0.f, 1.f) : 0.f; };
    // Texture lines come from the sprite's own borders, not the fitted ones: 10 pixels of a 50
    // pixel sprite give 0, 0.2, 0.8, 1 even when the slice was shrunk, so a cap gets smaller but
    // stays whole.
    const std::array<float, 4> us{0.f, uvOf(sprite.border.x, sprite.size.x), 1.f - uvOf(sprite.border.z, sprite.size.x), 1.f};
    const std::array<float, 4> vs{0.f, uvOf(sprite.border.y, sprite.size.y), 1.f - uvOf(sprite.border.w, sprite.size.y), 1.f};

    for (int iy = 0; iy < 3; ++iy) {
        for (int ix = 0; ix < 3; ++ix) {
            if (!fillCenter && ix == 1 && iy == 1) continue;
            Quad q{{xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {us[ix], vs[iy]}, {us[ix + 1], vs[iy + 1]}};
            if (!(q.max.x > q.min.x && q.max.y > q.min.y)) continue; // a border of zero width
            if (!Clip(q, direction, rect, fillAmount)) continue;
            out.push_back({{q.min.x, q.min.y}, {q.uvMin.x, q.uvMin.y}});
            out.push_back({{q.min.x, q.max.y}, {q.uvMin.x, q.uvMax.y}});
            out.push_back({{q.max.x, q.max.y}, {q.uvMax.x, q.uvMax.y}});
            out.push_back({{q.max.x, q.min.y}, {q.uvMax.x, q.uvMin.y}});
        }
    }
}
