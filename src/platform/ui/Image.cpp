/*
 * Brings an image's reflected fields into range and works out which part of its rectangle a linear
 * fill shows.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/data/Fields.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.f, 1.f); }

void Image::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f("_sprite", _sprite);
    f("_type", _type);
    f("_fillMethod", _fillMethod);
    f("_fillOrigin", _fillOrigin);
    f("_fillClockwise", _fillClockwise);
    f("_fillAmount", _fillAmount);
    f("_preserveAspect", _preserveAspect);
    f("_border", _border);
    f("_borderScale", _borderScale);
    // The renderer relies on these ranges; data bypasses the setters.
    SetFillAmount(_fillAmount);
    SetBorder(_border);
    // A scale of zero or less becomes 1, so a sliced image's borders keep a size.
    SetBorderScale(_borderScale);
}

Box Image::FilledLocalRect() const {
    const Rect* r = rect();
    Box b = r ? r->LocalRect() : Box{};
    if (_type != ImageType::Filled || _fillMethod == FillMethod::Radial360) return b;
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float length = (b.max[axis] - b.min[axis]) * _fillAmount;
    // Origin 0 holds the min edge; any other value holds the max edge. From -50 to 50 at 0.25,
    // length is 25: origin 0 leaves -50 to -25, origin 1 leaves 25 to 50.
    if (_fillOrigin == 0)
        b.max[axis] = b.min[axis] + length;
    else
        b.min[axis] = b.max[axis] - length;
    return b;
}

} // namespace engine::ui
