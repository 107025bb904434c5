/*
 * Eases the underline's anchored x toward 0 each frame and leaves its y alone.
 */
#include "shop/TabFocus.h"

#include <algorithm>

#include "platform/data/Fields.h"
#include "platform/ui/Rect.h"

void TabFocus::OnWake() {
    if (!_rectTransform) _rectTransform = GetComponent<engine::ui::Rect>();
}

void TabFocus::OnTick(float dt) {
    engine::ui::Rect* rect = _rectTransform.Get();
    if (!rect) return;
    const glm::vec2 current = rect->anchoredPosition();
    _targetPosition = {0.f, current.y};
    // The clamp prevents overshoot: at rate 10 a 0.05 s frame takes x from 30 to 15, and a 0.2 s
    // frame lands exactly on 0.
    rect->SetAnchoredPosition(current + (_targetPosition - current) * std::clamp(_duration * dt, 0.f, 1.f));
}

void TabFocus::Reflect(engine::Fields& f) {
    f("_duration", _duration);
    f("_rectTransform", _rectTransform);
}
