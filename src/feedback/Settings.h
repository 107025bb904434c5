#pragma once
// The player's three switches - sound effects, music, vibration - each a whole number in the store
// (1 on, 0 off; on while absent, so a fresh game has all three on). A switch keeps nothing of its
// own: every read goes to the store, so any number of switch objects with the same key agree, and
// one flipped in the settings panel is seen at once by every sound and pulse that asks.
// Without a store (a bare test world) every switch reads on and writes go nowhere.

#include <string>
#include <string_view>

namespace Kestrum::Settings {

class ISetting {
public:
    virtual ~ISetting() = default;
    virtual bool IsEnable() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

class Setting : public ISetting {
public:
    explicit Setting(std::string saveKey) : _saveKey(std::move(saveKey)) {}

    const std::string& SaveKey() const { return _saveKey; }
    bool IsEnable() const override;
    void Enable() override;
    void Disable() override;

private:
    std::string _saveKey;
};

class Audio final : public Setting {
public:
    static constexpr std::string_view CanPlayAudioKey = "CanPlayAudio";
    Audio() : Setting(std::string(CanPlayAudioKey)) {}
};

class Music final : public Setting {
public:
    static constexpr std::string_view CanPlayMusicKey = "CanPlayMusic";
    Music() : Setting(std::string(CanPlayMusicKey)) {}
};

class Vibration final : public Setting {
public:
    static constexpr std::string_view CanVibrateKey = "CanVibrate";
    Vibration() : Setting(std::string(CanVibrateKey)) {}
};

} // namespace Kestrum::Settings
