/*
 * Turns drags and wheel steps into one clamped scroll position and writes it to the content's
 * vertical offset, again in each late tick.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/data/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

float ScrollView::MaxScroll() const {
    const Rect* viewport = rect();
    const Rect* content = _content.Get();
    if (!viewport || !content) return 0.f;
    // Content shorter than the viewport gives 0, which pins the position to the top.
    return std::max(0.f, content->Size().y - viewport->Size().y);
}

void ScrollView::SetScrollPosition(float position) {
    _position = std::clamp(position, 0.f, MaxScroll());
    if (Rect* content = _content.Get()) content->SetAnchoredPosition({content->anchoredPosition().x, _position});
}

void ScrollView::Drag(float screenDy) {
    // Screen pixels to canvas units: the viewport's height on screen against its own.
    const Rect* viewport = rect();
    if (!viewport) return;
    const float onScreen = viewport->ScreenRect().size().y;
    const float own = viewport->Size().y;
    if (onScreen <= 0.f || own <= 0.f) return;
    // A viewport 400 units high drawn 800 pixels high turns a 10 pixel drag into 5 units.
    ScrollBy(screenDy * own / onScreen);
}

void ScrollView::OnLateTick(float /*dt*/) { SetScrollPosition(_position); }

void ScrollView::Reflect(Fields& f) {
    f("_content", _content);
    f("_wheelStep", _wheelStep);
    // Loading writes the field directly, so the setter restores a positive step.
    SetWheelStep(_wheelStep);
}

} // namespace engine::ui
