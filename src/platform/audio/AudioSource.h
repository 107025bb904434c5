#pragma once
// A sound emitter on an object: one clip played with Play (optionally looping) plus overlapping
// one-shots, routed through a mixer group by name.
//
// Timing is the model's, in game time: each tick a voice moves on by dt x pitch x its group's
// pitch, so a one-shot ends after length / pitch seconds and a pause (time scale 0) holds every
// sound where it is. A looping clip wraps and never ends. Volume and pitch changes - the source's
// own or its group's through a mixer parameter - reach the backend's voices on the next tick.
//
// isPlaying() is true while the clip from Play or any one-shot still sounds. Stop() silences
// both. Disabling the source (or deactivating its object) stops it too.
//
// At most kMaxOneShots one-shots overlap; another one replaces the oldest, so a burst of stack
// sounds costs a fixed amount and allocates nothing.

#include <array>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/Component.h"

namespace engine {

class AudioClip;
class Fields;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 8;

    // The clip Play plays; shared data, not owned.
    const AudioClip* clip() const { return _clip; }
    void SetClip(const AudioClip* clip) { _clip = clip; }

    // Linear gain in [0, 1].
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // Playback rate in [0, 3]; 0 holds the sound.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    // Play the clip each time the source is enabled.
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Name of the mixer group (of AudioMixer::Current()) the source is routed through; empty or
    // unknown: straight to the output.
    const std::string& outputGroup() const { return _outputGroup; }
    void SetOutputGroup(std::string_view group) { _outputGroup.assign(group.data(), group.size()); }

    // Starts the clip from its beginning (again, if it was playing). Nothing without a clip.
    void Play();
    // Plays `clip` once on top of whatever plays, at volume x volumeScale. Nothing for null.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.f);
    void Stop();

    bool isPlaying() const;
    // Seconds into the clip started by Play.
    float time() const { return _main.active ? _main.position : 0.f; }
    int playingOneShots() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTick(float dt) override;

    void Reflect(Fields& f);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        VoiceId id = 0;
        float position = 0.f;
        float volumeScale = 1.f;
        float sentVolume = 0.f;
        float sentPitch = 0.f;
        bool sentLoop = false;
        uint64_t started = 0;
        bool active = false;
    };

    const AudioMixerGroup* Group() const;
    VoiceSettings SettingsFor(const Voice& v, bool loop) const;
    void Begin(Voice& v, const AudioClip* clip, float volumeScale, bool loop);
    void End(Voice& v);
    // false once a voice that does not loop has reached its end.
    bool Advance(Voice& v, float dt, bool loop);

    const AudioClip* _clip = nullptr;
    float _volume = 1.f;
    float _pitch = 1.f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    std::string _outputGroup;

    Voice _main;
    std::array<Voice, kMaxOneShots> _oneShots;
    uint64_t _starts = 0;
};

} // namespace engine
