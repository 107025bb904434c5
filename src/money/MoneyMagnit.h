#pragma once
// Pulls collected bills into the player: a short shake, then the bill turns upright and chases the
// magnet, closing a fraction of the gap each frame, and within reach it shrinks away while still
// homing in. Attracted carries the bill's value when the shrink ends, and the bill is destroyed.
// So the money reaches the wallet about shake + chase + shrink after the bill was taken.

#include <cstdint>

#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Dollar;

namespace engine {
class Fields;
}

class MoneyMagnit : public engine::Component {
public:
    engine::Event<int32_t> Attracted; // the bill's value

    // Switches the bill's collision off and starts pulling it in.
    void Attract(Dollar* dollar);

    void Reflect(engine::Fields& f);

private:
    engine::Routine AttractRoutine(engine::Ref<Dollar> dollar);

    float _attractDuration = 1.f;     // seconds to turn upright
    float _followOffsetDistance = 5.f; // the chase ends this close to the magnet
    float _speed = 5.f;               // fraction of the gap closed per second
    float _scaleReduceDuration = 0.5f; // seconds
    float _scaleReduceMoveSpeed = 5.f; // units per second while shrinking
    float _takeShakeDuration = 0.2f;  // seconds
};
