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

    // The current world's generator, which game code draws from. Outside any world it is seeded
    // from the clock at first use (the app reseeds it for `--seed`); a world's starts as a copy of
    // the one below it, so a game made after `--seed` replays exactly, and test worlds seed their own.
    static Random& Shared();

private:
    uint32_t Next();

    uint32_t _state[4];
};

} // namespace engine
