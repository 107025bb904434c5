/*
 * Plays named clips on the component's source while sound effects are on, and passes parameter
 * values to the current mixer.
 */
#include "feedback/BaseAudio.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipShelf.h"
#include "platform/data/Fields.h"

void BaseAudio::Reflect(engine::Fields& f) { f("_audioSource", _audioSource); }

void BaseAudio::SetAudioSource(engine::AudioSource* source) { _audioSource = source; }

void BaseAudio::Play(const SoundSettings& sound) {
    if (!_audio.IsEnable()) return;
    engine::AudioSource* source = _audioSource.Get();
    const engine::ClipShelf* shelf = engine::ClipShelf::Current();
    if (!source || !shelf) return;
    // The group belongs to the source, not to the shot, so each call sets it again before playing.
    source->SetOutputGroup(sound._mixerGroup);
    source->PlayOneShot(shelf->Find(sound._clip));
}

bool BaseAudio::SetMixerFloat(const char* name, float value) {
    engine::AudioMixer* mixer = engine::AudioMixer::Current();
    // Also false when no mixer is current.
    return mixer && mixer->SetFloat(name, value);
}
