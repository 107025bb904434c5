/*
 * Sets a mixer pitch and then plays the matching sound; added items step up a pitch that OnTick
 * puts back to 1 when its countdown runs out.
 */
#include "feedback/StackAudio.h"

#include "platform/data/Fields.h"
#include "platform/services/Random.h"

void StackAudio::PlayAddToStackSound() {
    if (_resetScheduled) {
        _resetIn = -1.f; // the pending reset is cancelled
        if (_addToStackPitch < _maxAddToStackPitch) _addToStackPitch += 0.05f;
    }
    SetMixerFloat(AddToStackPitch, _addToStackPitch);
    Play(_addToStackSound);
    _resetScheduled = true;
    // Each blip restarts the countdown: with a delay of 2, blips at 0 s and 1.5 s bring the reset
    // at about 3.5 s.
    _resetIn = _delayBeforeResetPitch;
}

void StackAudio::PlayRemoveFromStackSound() {
    SetMixerFloat(RemoveFromStackPitch, engine::Random::Shared().Range(0.95f, 1.06f));
    Play(_removeFromStackSound);
}

void StackAudio::OnTick(float dt) {
    if (_resetIn < 0.f) return;
    _resetIn -= dt;
    if (_resetIn <= 0.f) {
        _resetIn = -1.f;
        // Only the field changes here; the mixer gets the new pitch with the next added item.
        _addToStackPitch = 1.f;
    }
}

void StackAudio::Reflect(engine::Fields& f) {
    BaseAudio::Reflect(f);
    f("_delayBeforeResetPitch", _delayBeforeResetPitch);
    f("_maxAddToStackPitch", _maxAddToStackPitch);
    f("_addToStackSound", _addToStackSound);
    f("_removeFromStackSound", _removeFromStackSound);
}

void StackAudio::Configure(engine::AudioSource* source, SoundSettings add, SoundSettings remove) {
    SetAudioSource(source);
    _addToStackSound = std::move(add);
    _removeFromStackSound = std::move(remove);
}
