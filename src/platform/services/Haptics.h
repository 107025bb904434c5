#pragma once
// Short vibration pulses the game asks for as feedback. Only a light "selection" pulse is used.
// The default does nothing; the window's gamepad rumble plugs in through Haptics::SetCurrent.

namespace engine {

class Haptics {
public:
    Haptics() = default;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;
    virtual ~Haptics();

    virtual void LightSelection() = 0;

    // The service installed in the current world or below it (the window's, shared by every
    // world), else a NullHaptics.
    static Haptics& Current();
    static void SetCurrent(Haptics* haptics);
};

// Vibrates nothing, but counts the pulses asked for so tests can check them.
class NullHaptics final : public Haptics {
public:
    void LightSelection() override { ++_pulses; }
    int pulses() const { return _pulses; }

private:
    int _pulses = 0;
};

} // namespace engine
