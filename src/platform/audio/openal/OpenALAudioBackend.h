#pragma once
// Sounds heard through OpenAL Soft. The sources keep the model (what plays and when it is over);
// this only renders what they ask for, with the mixer group already folded into each voice's
// volume and pitch.
//
// Sounds start every frame, so nothing is made per voice: the AL sources are a fixed pool made at
// creation, and each clip is uploaded once, on its first start. Uploads are found again through
// the clip's liveness block rather than its address, so a clip made where a freed one lived never
// plays the old samples.
//
// When every source is busy, a new voice takes one that has finished on its own, else the oldest.
// Ids are never reused, so a source that still holds the id of a taken voice adjusts or stops
// nothing. A clip without samples (headless data) gets an id and plays silently.
//
// As a FrameSystem (add it to the world) voices follow the game clock: at the end of each frame
// their rate is multiplied by the time scale, and a time scale of 0 holds them where they are,
// as the model does. Without it they run at the rate the sources ask for.
//
// Main thread only, like the model. Boot: `auto audio = CreateOpenALBackendOrNull();
// AudioBackend::SetCurrent(audio.get());` - with no sound device that installs nothing and
// AudioBackend::Current() stays the null backend.

#include <memory>
#include <span>

#include "platform/audio/AudioBackend.h"
#include "platform/time/FrameSystem.h"

namespace engine {

class OpenALAudioBackend final : public AudioBackend, public FrameSystem {
public:
    // Voices that can sound at once. The game overlaps at most a few dozen (eight one-shots per
    // source, a handful of sources near the player); more would only muddy the mix.
    static constexpr int kVoices = 32;
    // Frames Render writes are interleaved stereo.
    static constexpr int kRenderChannels = 2;

    // The default output device, or the one named; null when it cannot be opened.
    static std::unique_ptr<OpenALAudioBackend> Open(const char* deviceName = nullptr);
    // Mixes on demand into memory instead of a device (ALC_SOFT_loopback), for offline rendering
    // and for tests that listen to the result; null when the extension is missing.
    static std::unique_ptr<OpenALAudioBackend> OpenLoopback(int sampleRate = 44100);

    ~OpenALAudioBackend() override;

    VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) override;
    void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;

    void EndFrame() override;

    // Whether the voice is audible right now: started, not stopped, not finished, not held.
    bool sounding(VoiceId voice) const;
    // AL sources in the pool: kVoices, or fewer if the device grants fewer.
    int poolSize() const;
    // A loopback backend mixes the next out.size() / kRenderChannels frames into `out`; false
    // (and `out` untouched) for a device backend.
    bool Render(std::span<float> out);

private:
    struct State;
    explicit OpenALAudioBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> _s;
};

// The backend for the default device, or null after saying once on stderr that the game runs
// silent. Never throws. The result converts to std::unique_ptr<AudioBackend>; the concrete type is
// kept so the caller can also add it to the world's frame systems.
std::unique_ptr<OpenALAudioBackend> CreateOpenALBackendOrNull(const char* deviceName = nullptr);

} // namespace engine
