/*
 * Turns a collider's unscaled local description into scaled dimensions, and those into either a
 * Bullet shape or a WorldShape for the overlap test. Scale has to come first: it takes in the
 * object's scale and enforces the minimum extents, and Place and Build use its result without
 * checking sizes again. Neither of them applies the centre offset, so the caller has to account
 * for it in the pose.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/physics/BulletProxies.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {
// Bullet misbehaves on zero-sized shapes (normals from degenerate supports); a tenth of a
// millimetre is far below anything the game places.
constexpr float kMinExtent = 1e-4f;
// Bullet's default margin, shrunk for thin boxes so the margin never exceeds half the box.
constexpr float kBoxMargin = 0.04f;
} // namespace

ScaledShape Scale(const ColliderShape& shape, const glm::vec3& lossyScale) {
    const glm::vec3 s = glm::abs(lossyScale);
    ScaledShape out;
    out.kind = shape.kind;
    // The centre keeps the sign of the scale, while sizes use its absolute value: with x scale -2,
    // a centre at 1 moves to -2 but an edge of 1 still gives a half extent of 1.
    out.offset = shape.center * lossyScale;
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        out.halfExtents = glm::max(glm::abs(shape.size) * s * 0.5f, glm::vec3(kMinExtent));
        break;
    case ColliderShape::Kind::Sphere:
        // The largest axis scale wins, because the shape has to stay a sphere under uneven scale.
        out.radius = std::max(std::abs(shape.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
        out.halfExtents = glm::vec3(out.radius);
        break;
    case ColliderShape::Kind::Capsule: {
        const int a = shape.axis;
        // The modulo picks the two axes other than a: for a = 2 they are 0 and 1.
        const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
        out.axis = a;
        out.radius = std::max(std::abs(shape.radius) * across, kMinExtent);
        const float height = std::abs(shape.height) * s[a];
        // Radius 0.5 and height 2 at scale 1 leave a half segment of 0.5. If the cross scale is 4,
        // the radius is 2 and 1 - 2 clamps to 0, a plain sphere.
        out.halfSegment = std::max(0.f, height * 0.5f - out.radius);
        out.halfExtents = glm::vec3(out.radius);
        out.halfExtents[a] += out.halfSegment;
        break;
    }
    }
    return out;
}

WorldShape Place(const ScaledShape& shape, const btTransform& centre) {
    const btMatrix3x3& basis = centre.getBasis();
    const glm::vec3 at = ToGlm(centre.getOrigin());
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const glm::mat3 axes(ToGlm(basis.getColumn(0)), ToGlm(basis.getColumn(1)), ToGlm(basis.getColumn(2)));
        return WorldShape::Box(at, axes, shape.halfExtents);
    }
    case ColliderShape::Kind::Sphere:
        return WorldShape::Sphere(at, shape.radius);
    case ColliderShape::Kind::Capsule:
        // The basis column is the capsule's axis in world space, so the product reaches from the
        // centre to one cap centre.
        return WorldShape::Capsule(at, ToGlm(basis.getColumn(shape.axis)) * shape.halfSegment, shape.radius);
    }
    return WorldShape::Sphere(at, shape.radius);
}

btCollisionShape* ShapeStorage::Build(const ScaledShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        // Emplacing destroys the shape held before, so a pointer from an earlier Build must be
        // replaced by the one returned here.
        auto& box = shape.emplace<btBoxShape>(ToBt(s.halfExtents));
        const float smallest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
        box.setMargin(std::min(kBoxMargin, smallest * 0.5f));
        return &box;
    }
    case ColliderShape::Kind::Sphere:
        return &shape.emplace<btSphereShape>(s.radius);
    case ColliderShape::Kind::Capsule:
        // Bullet's capsule height is the distance between the cap centres.
        switch (s.axis) {
        case 0:
            return &shape.emplace<btCapsuleShapeX>(s.radius, 2.f * s.halfSegment);
        case 2:
            return &shape.emplace<btCapsuleShapeZ>(s.radius, 2.f * s.halfSegment);
        default:
            return &shape.emplace<btCapsuleShape>(s.radius, 2.f * s.halfSegment);
        }
    }
    return nullptr;
}

} // namespace engine
