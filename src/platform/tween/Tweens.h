#pragma once
// The tween factories game code calls, on the current TweenManager:
//
//   Tweens::LocalMove(item.transform(), slot, 0.35f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//   Tweens::PunchScale(button.transform(), glm::vec3(0.2f), 0.3f);
//
// Each returns a handle for further set-up. The start value is read when the tween starts (see
// TweenManager.h). Transform tweens are keyed by the Transform, the others by their target Object;
// CompleteAll/KillAll/IsTweening take either. Unless set otherwise a tween eases out-quad, plays
// once on game time and goes when complete. With no current manager the factories throw
// InvalidOperationException.

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"

namespace engine {

class Object;
class Transform;

enum class RotateMode : uint8_t {
    Fast,          // the shortest way to the end rotation (360 degrees is no turn at all)
    FastBeyond360, // the Euler angles themselves, so 0 -> 360 about z is one full turn
};

class Tweens {
public:
    static TweenHandle Move(Transform& target, glm::vec3 worldEnd, float duration);
    static TweenHandle LocalMove(Transform& target, glm::vec3 localEnd, float duration);

    static TweenHandle LocalRotate(Transform& target, glm::vec3 eulerEnd, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotateQuaternion(Transform& target, glm::quat end, float duration);
    static TweenHandle Rotate(Transform& target, glm::vec3 worldEulerEnd, float duration,
                              RotateMode mode = RotateMode::Fast);
    // Turns from the current rotation to the one facing `worldPoint` (fixed when it starts).
    static TweenHandle LookAt(Transform& target, glm::vec3 worldPoint, float duration,
                              glm::vec3 up = glm::vec3(0.f, 1.f, 0.f));

    static TweenHandle Scale(Transform& target, glm::vec3 end, float duration);
    static TweenHandle Scale(Transform& target, float end, float duration);

    // Swings the local scale out by `punch` and back, `vibrato` swings a second with shrinking
    // reach; the far side swings `elasticity` as far. Ends exactly at the start scale.
    static TweenHandle PunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.f);
    // Random offsets of up to `strength` (per axis), `vibrato` a second, each turned up to
    // `randomness` degrees away from the last one's opposite; shrinking when `fadeOut`. Ends
    // exactly at the start value.
    static TweenHandle ShakeScale(Transform& target, float duration, float strength, int vibrato = 10,
                                  float randomness = 90.f, bool fadeOut = true);
    static TweenHandle ShakeScale(Transform& target, float duration, glm::vec3 strength, int vibrato = 10,
                                  float randomness = 90.f, bool fadeOut = true);
    // A scale shake whose reach is `percent` of the target's current local size on each axis, so it
    // reads the same on a crate and on a bill and never crosses zero (0 <= percent < 100, else
    // ArgumentOutOfRangeException "percent"). Complete a running scale tween first so that the size
    // it is measured from is the rest size.
    static TweenHandle ShakeScaleBySize(Transform& target, float duration, float percent, int vibrato = 10,
                                        float randomness = 90.f, bool fadeOut = true);
    // Shakes the local position.
    static TweenHandle ShakePosition(Transform& target, float duration, float strength, int vibrato = 10,
                                     float randomness = 90.f, bool fadeOut = true);
    static TweenHandle ShakePosition(Transform& target, float duration, glm::vec3 strength, int vibrato = 10,
                                     float randomness = 90.f, bool fadeOut = true);

    // Travels to the end with the tween's ease while hopping `numJumps` times, `jumpPower` high.
    static TweenHandle LocalJump(Transform& target, glm::vec3 localEnd, float jumpPower, int numJumps,
                                 float duration);
    static TweenHandle Jump(Transform& target, glm::vec3 worldEnd, float jumpPower, int numJumps, float duration);

    // Alpha of an interface element (or anything with an alpha), kept within [0, 1].
    static TweenHandle Fade(Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                            float endAlpha, float duration);
    // A number from `from` to `to`; keyed by and dying with `target` when there is one.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter,
                             Object* target = nullptr);
    // Any number of `target`, from its value when the tween starts.
    static TweenHandle To(Object& target, std::function<float()> getter, std::function<void(float)> setter,
                          float end, float duration);

    static int CompleteAll(const void* targetKey);
    static int CompleteAll(const Transform& target);
    static int CompleteAll(const Object& target);
    static int KillAll(const void* targetKey, bool complete = false);
    static int KillAll(const Transform& target, bool complete = false);
    static int KillAll(const Object& target, bool complete = false);
    static bool IsTweening(const void* targetKey);
    static bool IsTweening(const Transform& target);
    static bool IsTweening(const Object& target);
    static int ActiveCount();
};

} // namespace engine
