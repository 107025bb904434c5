/*
 * Keeps a game-time model of one main voice and a fixed set of one-shots, and mirrors it to the
 * current AudioBackend. Begin starts a backend voice and remembers the settings it sent. On each
 * tick Advance sends settings again only if they differ from those, moves the position on and
 * reports whether the voice continues. End stops the backend voice and resets the record, so an
 * inactive voice holds only defaults.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/data/Fields.h"

namespace engine {

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.f, 1.f); }

void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, 0.f, 3.f); }

void AudioSource::Reflect(Fields& f) {
    f("_clip", _clip);
    f("_volume", _volume);
    f("_pitch", _pitch);
    f("_loop", _loop);
    f("_mute", _mute);
    f("_playOnAwake", _playOnAwake);
    f("_outputGroup", _outputGroup);
    // The backend is handed these as they are: keep data within the ranges the setters promise.
    SetVolume(_volume);
    SetPitch(_pitch);
}

const AudioMixerGroup* AudioSource::Group() const {
    if (_outputGroup.empty()) return nullptr;
    const AudioMixer* mixer = AudioMixer::Current();
    return mixer ? mixer->FindGroup(_outputGroup) : nullptr;
}

VoiceSettings AudioSource::SettingsFor(const Voice& v, bool loop) const {
    const AudioMixerGroup* g = Group();
    VoiceSettings s;
    // Muting zeroes the gain but leaves the voice running, so its position still advances.
    // Otherwise the factors multiply: 0.5 x 0.8 x a group at 0.5 gives 0.2.
    s.volume = _mute ? 0.f : _volume * v.volumeScale * (g ? g->volume() : 1.f);
    s.pitch = _pitch * (g ? g->pitch() : 1.f);
    s.loop = loop;
    return s;
}

void AudioSource::Begin(Voice& v, const AudioClip* clip, float volumeScale, bool loop) {
    // Must come first: overwriting v.id while active would leave the old backend voice with no id
    // to stop it by.
    End(v);
    v.clip = clip;
    v.position = 0.f;
    v.volumeScale = volumeScale;
    v.started = ++_starts;
    v.active = true;
    // Reads v.volumeScale, so that has to be set by now.
    const VoiceSettings s = SettingsFor(v, loop);
    v.sentVolume = s.volume;
    v.sentPitch = s.pitch;
    v.sentLoop = s.loop;
    v.id = AudioBackend::Current().StartVoice(*clip, s);
}

void AudioSource::End(Voice& v) {
    if (!v.active) return;
    AudioBackend::Current().StopVoice(v.id);
    v = Voice{};
}

bool AudioSource::Advance(Voice& v, float dt, bool loop) {
    const VoiceSettings s = SettingsFor(v, loop);
    if (s.volume != v.sentVolume || s.pitch != v.sentPitch || s.loop != v.sentLoop) {
        AudioBackend::Current().UpdateVoice(v.id, s);
        v.sentVolume = s.volume;
        v.sentPitch = s.pitch;
        v.sentLoop = s.loop;
    }
    v.position += dt * s.pitch;
    const float length = v.clip->length();
    if (v.position < length) return true;
    if (!loop) return false;
    // Keeps the overshoot: with length 2, position 2.05 becomes 0.05. Zero length is skipped
    // because fmod would return NaN.
    if (length > 0.f) v.position = std::fmod(v.position, length);
    return true;
}

void AudioSource::Play() {
    if (!_clip) return;
    Begin(_main, _clip, 1.f, _loop);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    Voice* slot = &_oneShots[0];
    for (Voice& v : _oneShots) {
        if (!v.active) {
            slot = &v;
            break;
        }
        // Start numbers only grow, so if no slot is free this ends on the oldest one-shot, which
        // Begin then cuts off.
        if (v.started < slot->started) slot = &v;
    }
    Begin(*slot, clip, std::max(volumeScale, 0.f), false);
}

void AudioSource::Stop() {
    End(_main);
    for (Voice& v : _oneShots) End(v);
}

bool AudioSource::isPlaying() const { return _main.active || playingOneShots() > 0; }

int AudioSource::playingOneShots() const {
    return static_cast<int>(std::count_if(_oneShots.begin(), _oneShots.end(), [](const Voice& v) { return v.active; }));
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnTick(float dt) {
    // The loop flag is read live, as the source's own clip can be switched to looping mid-play.
    if (_main.active && !Advance(_main, dt, _loop)) End(_main);
    for (Voice& v : _oneShots)
        if (v.active && !Advance(v, dt, false)) End(v);
}

} // namespace engine
