/*
 * Reads the rectangle's four screen corners once and joins neighbours into a closed border; the
 * modulo takes segment 3 from corner 3 back to corner 0.
 */
#include "presentation/RectTransformExtensions.h"

#include "platform/ui/Rect.h"

namespace Source::UI::EnemyPointersUI {

std::array<Segment, 4> RectTransformExtensions::GetSegments(const engine::ui::Rect& rectTransform) {
    std::array<glm::vec2, 4> corners;
    rectTransform.GetScreenCorners(corners);
    std::array<Segment, 4> segments;
    for (size_t i = 0; i < 4; ++i) segments[i] = {corners[i], corners[(i + 1) % 4]};
    return segments;
}

} // namespace Source::UI::EnemyPointersUI
