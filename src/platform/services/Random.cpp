#include "platform/services/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include <glm/gtc/constants.hpp>

#include "platform/base/WorldContext.h"

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void Random::Seed(uint64_t seed) {
    // splitmix64 spreads even seeds like 0, 1, 2 over the whole state, which xoshiro needs: nearby
    // raw states would give visibly related sequences for a while.
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    _state[0] = static_cast<uint32_t>(a);
    _state[1] = static_cast<uint32_t>(a >> 32);
    _state[2] = static_cast<uint32_t>(b);
    _state[3] = static_cast<uint32_t>(b >> 32);
    // All-zero is xoshiro's one dead state.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

uint32_t Random::Next() {
    const uint32_t result = Rotl(_state[1] * 5, 7) * 9;
    const uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-and-reject: unbiased for every span without a division on the common path.
    uint64_t m = static_cast<uint64_t>(Next()) * span;
    if (static_cast<uint32_t>(m) < span) {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(m) < threshold)
            m = static_cast<uint64_t>(Next()) * span;
    }
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable, and
    // a correctly rounded quotient of k <= d cannot exceed 1.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    // std::lerp returns the bounds exactly at 0 and 1 and is monotonic between, so rounding can
    // never step outside [min, max] the way min + (max - min) * t can.
    return std::lerp(min, max, Value());
}

glm::vec2 Random::InsideUnitCircle() {
    // Rejection from the enclosing square: uniform, and on average 1.27 tries.
    for (;;) {
        const glm::vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

glm::vec3 Random::OnUnitSphere() {
    // Archimedes: height uniform in [-1, 1] and angle uniform give a uniform point on the surface.
    const float z = Range(-1.f, 1.f);
    const float angle = Value() * glm::two_pi<float>();
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::quat Random::Rotation() {
    // Shoemake's method for a uniform unit quaternion.
    const float u1 = Value();
    const float a = Value() * glm::two_pi<float>();
    const float b = Value() * glm::two_pi<float>();
    const float s1 = std::sqrt(1.f - u1);
    const float s2 = std::sqrt(u1);
    return glm::normalize(glm::quat(s2 * std::cos(b), s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b)));
}

namespace {
struct SharedRandom {
    std::optional<Random> random;
};

Random& SharedIn(WorldContext& context) {
    std::optional<Random>& shared = context.Get<SharedRandom>().random;
    if (!shared) {
        if (WorldContext* outer = context.Outer()) {
            shared = SharedIn(*outer);
        } else {
            using namespace std::chrono;
            shared.emplace(static_cast<uint64_t>(system_clock::now().time_since_epoch().count()) ^
                           static_cast<uint64_t>(steady_clock::now().time_since_epoch().count()));
        }
    }
    return *shared;
}
} // namespace

Random& Random::Shared() { return SharedIn(WorldContext::Current()); }

} // namespace engine
