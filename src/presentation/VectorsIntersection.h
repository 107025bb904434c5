#pragma once
// Plane segment and line intersection, for placing an off-screen pointer where the line from the
// player to a target leaves the screen's rectangle.

#include <glm/glm.hpp>

namespace Source::Common::Math {

class VectorsIntersection {
public:
    // Whether segments A1-A2 and B1-B2 meet. Parallel segments (collinear ones included) never do;
    // a touching end point does, so a line through a rectangle's corner crosses its border.
    static bool AreSegmentsIntersecting(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2);
    // Where the lines through A1-A2 and B1-B2 cross, as a point on B. Parallel lines have no such
    // point: engine::InvalidOperationException without a message.
    static glm::vec2 GetLinesIntersectionPoint(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2);
};

} // namespace Source::Common::Math
