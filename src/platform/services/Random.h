#pragma once
// Seedable random numbers for gameplay: ranges, points in shapes, rotations.
//
// xoshiro128** seeded through splitmix64: four words of state, no allocation, and the same sequence
// for the same seed on every machine, so a `--seed` run or a test world replays exactly.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);

    // Half-open [min, max); min when the range is empty (max <= min).
    int32_t Range(int32_t min, int32_t max);
    // Closed [min, max], either bound can come out. Bounds given the wrong way round still work.
    float Range(float min, float max);
    // Closed [0, 1].
    float Value();

    // Uniformly distributed inside (or on the edge of) the unit disc / ball.
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    // Uniformly distributed on the unit sphere's surface.
    glm::vec3 OnUnitSphere();
    // Uniformly distributed over all rotations; unit length.
    glm::quat Rotation();

    // The process-wide generator game code draws from. Seeded from the clock at first use; the app
    // reseeds it for `--seed`, the test worlds for repeatable runs.
    static Random& Shared();

private:
    uint32_t Next();

    uint32_t _state[4];
};

} // namespace engine
