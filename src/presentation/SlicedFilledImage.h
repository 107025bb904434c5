#pragma once
// A nine-slice sprite that is drawn only up to its fill amount along one direction: bars whose
// ends keep their rounded caps at any length and still fill up like a progress bar. The border
// slices keep their size (scaled by the pixels-per-unit multiplier, shrunk in proportion when the
// rectangle is smaller than both borders together); the centre stretches, and is left out when
// fillCenter is off.
//
// This is the model: game data sets it, GenerateMesh builds the clipped quads the renderer draws.
// Every change of a drawing property bumps revision(), which is how the renderer knows to build
// the mesh again. Sprite sizes and borders are the renderer's knowledge (sprites are named), so it
// passes them in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/EnumNames.h"
#include "platform/ui/Box.h"
#include "platform/ui/Graphic.h"

namespace engine {
class Fields;
}

class SlicedFilledImage : public engine::ui::Graphic {
public:
    // Which way the fill grows: Right starts at the left edge, Up at the bottom, and so on.
    enum class FillDirection : int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

    // What the renderer knows of a sprite.
    struct SpriteSlices {
        glm::vec2 size{0.f};   // sprite pixels
        glm::vec4 border{0.f}; // left, bottom, right, top, in sprite pixels
        float pixelsPerUnit = 1.f; // sprite pixels per canvas unit (> 0)
    };
    struct Vertex {
        glm::vec2 position; // the Rect's local space
        glm::vec2 uv;       // 0..1 across the sprite
    };

    const std::string& sprite() const { return m_Sprite; }
    void SetSprite(std::string_view name);
    const std::string& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::string_view name);
    // The one drawn: the override when set.
    const std::string& activeSprite() const { return m_OverrideSprite.empty() ? m_Sprite : m_OverrideSprite; }

    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction);
    // Kept within [0, 1].
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill);
    // Kept above 0.
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    uint32_t revision() const { return _revision; }

    // Sprites are not images when drawn, so the bar has no borders there: its filled part is the
    // quads of GenerateMesh for a sprite without borders.
    void Draw(engine::ui::Painter& painter, const glm::vec4& color) const override;

    // Quads of four vertices each (bottom-left, top-left, top-right, bottom-right) over its Rect
    // (nothing without one). Reuses `out`.
    void GenerateMesh(const SpriteSlices& sprite, std::vector<Vertex>& out) const;
    static void GenerateMesh(const engine::ui::Box& rect, const SpriteSlices& sprite, FillDirection direction,
                             float fillAmount, bool fillCenter, float pixelsPerUnitMultiplier,
                             std::vector<Vertex>& out);

    void Reflect(engine::Fields& f);

private:
    void Changed() { ++_revision; }

    // Named as the authored interface files name them.
    std::string m_Sprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.f;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1.f;
    std::string m_OverrideSprite;
    uint32_t _revision = 1;
    mutable std::vector<Vertex> _quads; // Draw's, reused
};

template <> struct engine::EnumNames<SlicedFilledImage::FillDirection> {
    static constexpr engine::EnumEntry entries[] = {
        {"Right", SlicedFilledImage::FillDirection::Right},
        {"Left", SlicedFilledImage::FillDirection::Left},
        {"Up", SlicedFilledImage::FillDirection::Up},
        {"Down", SlicedFilledImage::FillDirection::Down},
    };
};
