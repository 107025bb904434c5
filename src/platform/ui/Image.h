#pragma once
// A sprite drawn in its Rect, optionally only partly: a Filled image shows fillAmount of itself,
// growing from its fill origin, which is how timers and progress bars are drawn. A Sliced image
// is a nine-slice panel: its picture's corners (border, in picture pixels, times borderScale
// canvas units each) keep their size, its edges stretch along and its middle both ways, so one
// small rounded picture frames a panel or a button of any size.
//
// Sprites are named: small vector drawings chosen by the name (SpriteShape.h).
// Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left (the edge the sweep starts from, clockwise unless told otherwise).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/EnumNames.h"
#include "platform/ui/Box.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// Values as in the level data.
enum class ImageType : int32_t { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial360 = 4 };

} // namespace engine::ui

template <> struct engine::EnumNames<engine::ui::ImageType> {
    static constexpr engine::EnumEntry entries[] = {{"Simple", engine::ui::ImageType::Simple},
                                                    {"Sliced", engine::ui::ImageType::Sliced},
                                                    {"Filled", engine::ui::ImageType::Filled}};
};
template <> struct engine::EnumNames<engine::ui::FillMethod> {
    static constexpr engine::EnumEntry entries[] = {{"Horizontal", engine::ui::FillMethod::Horizontal},
                                                    {"Vertical", engine::ui::FillMethod::Vertical},
                                                    {"Radial360", engine::ui::FillMethod::Radial360}};
};

namespace engine::ui {

class Image : public Graphic {
public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string_view name) { _sprite.assign(name.data(), name.size()); }

    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // Kept within [0, 1].
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // Sliced images: left, bottom, right, top borders in picture pixels (>= 0), and canvas units
    // per picture pixel (> 0). Without a picture a sliced image draws as a plain rectangle.
    glm::vec4 border() const { return _border; }
    void SetBorder(glm::vec4 border) { _border = glm::max(border, glm::vec4(0.f)); }
    float borderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { _borderScale = scale > 0.f ? scale : 1.f; }

    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // The part of its Rect's local rectangle that is drawn for linear fills (the whole rectangle
    // for simple images and radial fills; radial fills are drawn from RadialSweepDegrees()).
    Box FilledLocalRect() const;
    // Degrees swept by a radial fill, 360 x fillAmount.
    float RadialSweepDegrees() const { return 360.f * _fillAmount; }

    // Its sprite's shape (SpriteShape.h), filled as far as its fill says: linear fills shrink the
    // rectangle, radial fills are a fan swept from their origin, rings a stroke.
    void Draw(Painter& painter, const glm::vec4& color) const override;

    void Reflect(Fields& f);

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.f;
    bool _preserveAspect = false;
    glm::vec4 _border{0.f};
    float _borderScale = 1.f;
};

} // namespace engine::ui
