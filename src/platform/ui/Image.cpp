#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/Rect.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.f, 1.f); }

Box Image::FilledLocalRect() const {
    const Rect* r = rect();
    Box b = r ? r->LocalRect() : Box{};
    if (_type != ImageType::Filled || _fillMethod == FillMethod::Radial360) return b;
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float length = (b.max[axis] - b.min[axis]) * _fillAmount;
    if (_fillOrigin == 0)
        b.max[axis] = b.min[axis] + length;
    else
        b.min[axis] = b.max[axis] - length;
    return b;
}

} // namespace engine::ui
