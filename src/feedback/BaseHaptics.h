#pragma once
// Short light pulses on the platform's haptics service (a gamepad's rumble; nothing without one),
// when the vibration switch is on: at most one pulse per component per frame, however many of its
// events come in that frame - two components may each send one.

#include <cstdint>

#include "platform/scene/Component.h"
#include "feedback/Settings.h"

class BaseHaptics : public engine::Component {
public:
    // Pulses sent by this component in the current frame (0 or 1).
    int VibrationCount() const;

protected:
    void Vibrate();

    Kestrum::Settings::Vibration _vibration;

private:
    // The frame the last pulse was sent in: a pulse per frame, counted by frame rather than reset
    // by a tick, so that events raised before this component's tick in a frame count too.
    uint64_t _pulseFrame = UINT64_MAX;
};
