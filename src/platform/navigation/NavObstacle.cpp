/*
 * Ties an obstacle's life to its scene's navigation world and tells that world when its shape
 * changes. Setters store the value and call Changed, which only sets a flag; the cutting itself
 * happens in the world. Disabling, destroying and destruction each unregister it if it still has a
 * world.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/data/Fields.h"

#include "platform/navigation/NavigationWorld.h"

namespace engine {

NavObstacle::~NavObstacle() {
    if (_world) _world->Unregister(*this);
}

void NavObstacle::Changed() {
    // Re-cut on the next navigation update, once, however many fields a caller sets in between.
    if (_world) _dirty = true;
}

void NavObstacle::SetShape(Shape shape) {
    _shape = shape;
    Changed();
}

void NavObstacle::SetCenter(const glm::vec3& center) {
    _center = center;
    Changed();
}

void NavObstacle::SetSize(const glm::vec3& size) {
    _size = size;
    Changed();
}

void NavObstacle::SetRadius(float radius) {
    _radius = radius;
    Changed();
}

void NavObstacle::SetHeight(float height) {
    _height = height;
    Changed();
}

void NavObstacle::OnEnable() {
    // A scene may have no navigation world; the obstacle then stays unregistered.
    if (NavigationWorld* world = NavigationWorld::Of(scene())) world->Register(*this);
}

void NavObstacle::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void NavObstacle::OnDestroy() {
    if (_world) _world->Unregister(*this);
}

} // namespace engine

namespace engine {
// Covers only the authored fields; the world's bookkeeping is run-time state and stays out.
void NavObstacle::Reflect(Fields& f) {
    f("_shape", _shape);
    f("_center", _center);
    f("_size", _size);
    f("_radius", _radius);
    f("_height", _height);
    f("_moveThreshold", _moveThreshold);
}
} // namespace engine
