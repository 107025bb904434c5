#pragma once
// One tween's state as the manager keeps it in its pool. Internal to the tween library: game code
// holds TweenHandles and calls the factories in Tweens.h.

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class Transform;

namespace detail {

// What the tween reads its start from and writes each step to.
enum class TweenProperty : uint8_t {
    LocalPosition,
    Position,     // world
    LocalScale,
    LocalEuler,   // Euler angles lerped as numbers (past 360 degrees)
    Euler,        // world Euler angles, likewise
    LocalRotation,
    Rotation,     // world
    Float,        // through getter / setter
};

// How the value at a point in time is made from the start and end.
enum class TweenCurve : uint8_t {
    Lerp,  // from -> to (slerp for rotations)
    Punch, // decaying swings around from
    Shake, // decaying random offsets around from
    Jump,  // from -> to with hops on y
};

enum class SlotState : uint8_t {
    Free,
    Live,
    Dead,    // ended; its callbacks may still be on the stack until the next sweep
    Cleaned, // ended and emptied; goes back to the free list at the sweep
};

struct TweenData {
    // Pool bookkeeping.
    uint32_t generation = 0;
    SlotState state = SlotState::Free;

    // Target: `key` groups tweens for CompleteAll/KillAll; `life` (retained) tells whether the
    // target still exists; `transform` is written by the transform tweens.
    const void* key = nullptr;
    LifeBlock* life = nullptr;
    Transform* transform = nullptr;
    const char* label = "Tween"; // the factory's name, for error reports

    TweenProperty property = TweenProperty::LocalPosition;
    TweenCurve curve = TweenCurve::Lerp;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool paused = false;
    bool started = false;
    bool completed = false;
    bool fromGiven = false;   // Value: the start is the caller's, not read from the target
    bool lookAt = false;      // `to` is a point; the end rotation is found at start
    bool clamp01 = false;     // alpha never leaves [0, 1], whatever the ease overshoots
    bool fadeOut = true;      // shake

    float duration = 0.f;
    float delay = 0.f;        // left to wait
    float elapsed = 0.f;      // within the current loop
    int loops = 1;            // -1: forever
    int loop = 0;             // current loop, from 0

    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    glm::quat qFrom{1.f, 0.f, 0.f, 0.f};
    glm::quat qTo{1.f, 0.f, 0.f, 0.f};
    glm::vec3 amount{0.f};    // punch vector, shake strength, look-at up
    float power = 0.f;        // jump height, punch elasticity, shake randomness (degrees)
    int count = 0;            // jumps, vibrato
    uint64_t seed = 0;

    std::function<float()> get;
    std::function<void(float)> set;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
};

inline bool TargetAlive(const TweenData& tween) { return !tween.life || tween.life->alive; }

// Reads the start value from the target (the getter may throw).
void CaptureStart(TweenData& tween);
// Writes the value at `t` in [0, 1] of the current loop (the setter may throw).
void ApplyAt(TweenData& tween, float t);
// Moves on to the next loop.
void NextLoop(TweenData& tween);

} // namespace detail
} // namespace engine
