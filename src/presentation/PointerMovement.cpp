/*
 * Places the pointer's element on the target, on the boundary, or between the two. Each movement
 * writes its position straight into the element, and the blend relies on that: it runs both
 * movements, reads back where each left the element and then writes the mix.
 */
#include "presentation/PointerMovement.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/ui/Rect.h"
#include "presentation/RectTransformExtensions.h"
#include "presentation/VectorsIntersection.h"

namespace Source::UI::EnemyPointersUI {

using Source::Common::Math::VectorsIntersection;

bool OnScreenPointer::TryMove(glm::vec3 targetOnScreen, glm::vec3 /*fromPosition*/) {
    _transform.SetScreenPosition(glm::vec2(targetOnScreen));
    return true;
}

bool OnBoundariesPointer::TryMove(glm::vec3 targetOnScreen, glm::vec3 fromPosition) {
    const glm::vec2 from(fromPosition), target(targetOnScreen);
    bool crossed = false;
    glm::vec2 at(0.f);
    for (const Segment& border : RectTransformExtensions::GetSegments(_boundaries)) {
        if (!VectorsIntersection::AreSegmentsIntersecting(from, target, border.from, border.to)) continue;
        at = VectorsIntersection::GetLinesIntersectionPoint(from, target, border.from, border.to);
        crossed = true;
    }
    // With nothing crossed, the point is still its initial (0, 0), and writing it would pull the
    // arrow away from where it was.
    if (crossed) _transform.SetScreenPosition(at);
    return crossed;
}

void BlendPointer::SetBlendValue(float value) { _blendValue = std::clamp(value, 0.f, 1.f); }

bool BlendPointer::TryMove(glm::vec3 targetOnScreen, glm::vec3 fromPosition) {
    const bool first = _firstPointerMovement.TryMove(targetOnScreen, fromPosition);
    const glm::vec2 p1 = _transform.ScreenPosition();
    const bool second = _secondMovement.TryMove(targetOnScreen, fromPosition);
    const glm::vec2 p2 = _transform.ScreenPosition();
    // With p1 (100, 100), p2 (300, 200) and a blend of 0.25 the element ends at (150, 125). If
    // either movement fails it goes to p1, which is the element's former place when the first one
    // did not move it.
    _transform.SetScreenPosition(first && second ? p1 + (p2 - p1) * _blendValue : p1);
    return true;
}

bool DebugOnBoundariesPointer::TryMove(glm::vec3 targetOnScreen, glm::vec3 fromPosition) {
    engine::Debug::Log("pointer from (" + std::to_string(fromPosition.x) + ", " + std::to_string(fromPosition.y) +
                       ") to (" + std::to_string(targetOnScreen.x) + ", " + std::to_string(targetOnScreen.y) + ")");
    return _pointer.TryMove(targetOnScreen, fromPosition);
}

} // namespace Source::UI::EnemyPointersUI
