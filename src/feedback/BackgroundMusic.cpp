/*
 * Keeps one audio source in step with the music switch: the start gives it its clip and looping,
 * and later switching plays or stops it directly.
 */
#include "feedback/BackgroundMusic.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipShelf.h"
#include "platform/data/Fields.h"

void BackgroundMusic::Enable() {
    _music.Enable();
    // A source already playing is left alone, so enabling twice does not call Play again.
    if (engine::AudioSource* source = _audioSource.Get(); source && !source->isPlaying()) source->Play();
}

void BackgroundMusic::Disable() {
    _music.Disable();
    if (engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

void BackgroundMusic::OnStart() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // With no current shelf the source keeps the clip it had.
    if (const engine::ClipShelf* shelf = engine::ClipShelf::Current()) source->SetClip(shelf->Find(_clip));
    source->SetLoop(true);
    if (_music.IsEnable()) source->Play();
}

void BackgroundMusic::Reflect(engine::Fields& f) {
    f("_audioSource", _audioSource);
    f("_clip", _clip);
}

void BackgroundMusic::Configure(engine::AudioSource* source, std::string clip) {
    _audioSource = source;
    _clip = std::move(clip);
}
