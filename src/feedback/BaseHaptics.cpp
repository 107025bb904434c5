/*
 * Limits pulses to one per frame by remembering the frame of the last one.
 */
#include "feedback/BaseHaptics.h"

#include "platform/services/Haptics.h"
#include "platform/time/Clock.h"

int BaseHaptics::VibrationCount() const { return _pulseFrame == engine::Time::frameCount() ? 1 : 0; }

void BaseHaptics::Vibrate() {
    if (!_vibration.IsEnable()) return;
    const uint64_t frame = engine::Time::frameCount();
    if (_pulseFrame == frame) return;
    // Reached only with the switch on, so a refused request leaves the count at 0.
    _pulseFrame = frame;
    engine::Haptics::Current().LightSelection();
}
