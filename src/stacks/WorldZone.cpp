/*
 * Picks random floor points from the object's position alone, so its rotation does not turn the
 * rectangle.
 */
#include "stacks/WorldZone.h"

#include "platform/data/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/services/Random.h"

glm::vec3 SquareZone::GetPoint() {
    engine::Random& random = engine::Random::Shared();
    const glm::vec3 centre = transform().position();
    // Centre (10, 0, 5) with size (4, 2) gives x from 8 to 12 and z from 4 to 6.
    return {centre.x + random.Range(-_size.x * 0.5f, _size.x * 0.5f), centre.y,
            centre.z + random.Range(-_size.y * 0.5f, _size.y * 0.5f)};
}

void SquareZone::Reflect(engine::Fields& f) { f("_size", _size); }
