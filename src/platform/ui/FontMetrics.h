#pragma once
// How wide a run of text is and how far apart its lines are, for a font size: what wrapping and
// layout measure with. Units are whatever the size is given in (canvas units for the models).
//
// Current() is what headless code measures with: the built-in ApproximateFontMetrics (an average
// of the interface font's advances, so layouts come out close to what is drawn) until a renderer
// installs the real font's metrics. While drawing, a graphic measures with its Painter's metrics,
// which are the ones its text is drawn with.
//
// The installed metrics belong to the current world (WorldContext), falling back to those of the
// worlds below it: a second game in the process measures with its own renderer's font, or with
// the one beneath it, and the first game's come back when the second goes.

#include <string_view>

namespace engine::ui {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // Advance of the whole run (no line breaks in it).
    virtual float Width(std::string_view text, float size) const = 0;
    // Distance from one line's top to the next one's.
    virtual float LineHeight(float size) const = 0;

    // Never null: the installed metrics, else the approximate ones.
    static const FontMetrics& Current();
    // Installs `metrics` in the current world; nullptr goes back to what is below it.
    static void SetCurrent(const FontMetrics* metrics);
    // Takes `metrics` out of every world it is installed in: its owner is going.
    static void Uninstall(const FontMetrics* metrics);
};

// DejaVu Sans on average: a space is 0.32 em, any other character (a UTF-8 sequence counts once)
// 0.6 em; lines are 1.17 em apart. Deterministic, so headless layouts are the same everywhere.
class ApproximateFontMetrics final : public FontMetrics {
public:
    static constexpr float kSpace = 0.32f;
    static constexpr float kGlyph = 0.6f;
    static constexpr float kLine = 1.17f;

    float Width(std::string_view text, float size) const override;
    float LineHeight(float size) const override { return kLine * size; }
};

} // namespace engine::ui
