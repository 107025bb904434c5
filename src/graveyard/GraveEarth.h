#pragma once
// The earth heap of a grave. Its animations are authored `_durationFactor` seconds long at speed 1,
// so each call sets the speed that makes the animation last exactly the time asked for.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class Fields;
} // namespace engine

class GraveEarth : public engine::Component {
public:
    // The heap rises out of the grave in `interactionTime` seconds.
    void DigUp(float interactionTime);
    // The heap sinks back in `interactionTime` seconds.
    void DigIn(float interactionTime);

    void Reflect(engine::Fields& f);
    void Configure(engine::Animator* animator, int32_t durationFactor = 5);

private:
    void Play(float interactionTime, const char* trigger);

    engine::Ref<engine::Animator> _animator;
    int32_t _durationFactor = 5;
};
