#pragma once
// Where sounds are actually heard. Sources keep the model (what plays, how far in, when it ends,
// in game time) and tell the backend to start, adjust and stop voices; the backend only renders.
// A real one (OpenAL) plugs in through AudioBackend::SetCurrent; headless runs use the null one.
//
// The model is authoritative: a backend never ends a voice on its own account as far as game code
// is concerned; the source stops it when the model says the sound is over.

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip;

using VoiceId = uint32_t; // 0: none

struct VoiceSettings {
    float volume = 1.f; // linear gain, after mixer group and mute
    float pitch = 1.f;  // playback rate, after mixer group
    bool loop = false;
};

class AudioBackend {
public:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend();

    // Starts `clip` from its beginning; returns a voice id other than 0.
    virtual VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void UpdateVoice(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void StopVoice(VoiceId voice) = 0;

    // The backend sources talk to: the one installed in the current world or below it (a sound
    // device is the process's), else a built-in null backend. Swap it only while nothing plays
    // (at boot): voices are not moved between backends.
    static AudioBackend& Current();
    static void SetCurrent(AudioBackend* backend);
};

// Plays nothing; keeps count of voices so tests can see what would be heard.
class NullAudioBackend final : public AudioBackend {
public:
    VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) override;
    void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;

    int activeVoices() const { return static_cast<int>(_active.size()); }
    int startedVoices() const { return _started; }

private:
    std::vector<VoiceId> _active;
    VoiceId _next = 0;
    int _started = 0;
};

} // namespace engine
