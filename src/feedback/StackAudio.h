#pragma once
// The sounds of the player's stack: a blip for each item that lands, rising by 0.05 with each one
// of a quick series up to _maxAddToStackPitch (1.55 in single precision: the tenth raise leaves it
// just below 1.5), back to 1 _delayBeforeResetPitch seconds after the last; and a thud for each item
// that leaves, its pitch a little off each time.
//
// The very first blip since the component started plays at 1; every later one raises first, so
// the first blip after a pause of 2 s or more plays at 1.05.

#include "feedback/BaseAudio.h"

class StackAudio : public BaseAudio {
public:
    static constexpr const char* AddToStackPitch = "AddToStackPitch";
    static constexpr const char* RemoveFromStackPitch = "RemoveFromStackPitch";

    void PlayAddToStackSound();
    void PlayRemoveFromStackSound();
    float AddToStackPitchNow() const { return _addToStackPitch; }

    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);
    void Configure(engine::AudioSource* source, SoundSettings add, SoundSettings remove);

private:
    float _delayBeforeResetPitch = 2.f;
    float _maxAddToStackPitch = 1.5f;
    SoundSettings _addToStackSound;
    SoundSettings _removeFromStackSound;
    float _addToStackPitch = 1.f;
    bool _resetScheduled = false; // a reset was ever scheduled; stays true once it has run
    float _resetIn = -1.f;        // game seconds until the pending reset; below 0: none pending
};
