#pragma once
// What the game's sound players share: one AudioSource that plays every sound of the player once,
// overlapping, and the sound-effects switch. A sound is a clip named by level data (looked up on
// the game's ClipShelf) and the mixer group it is routed through; the group's pitch is what the
// named mixer parameters ("MoneyPitch", "AddToStackPitch", "RemoveFromStackPitch") turn.
//
// With the switch off nothing plays, but the players keep their own rules going (the money gate,
// the stack pitch), so turning sound back on mid-series carries on where the series is.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "feedback/Settings.h"

namespace engine {
class AudioSource;
class Fields;
} // namespace engine

struct SoundSettings {
    std::string _clip;       // the clip's name on the ClipShelf
    std::string _mixerGroup; // a group of the current AudioMixer
    template <class F> void Reflect(F& f) {
        f("_clip", _clip);
        f("_mixerGroup", _mixerGroup);
    }
};

class BaseAudio : public engine::Component {
public:
    void Reflect(engine::Fields& f);
    void SetAudioSource(engine::AudioSource* source);

protected:
    // Routes the source to the sound's group and plays its clip once, when sound effects are on.
    // An unknown clip name plays nothing.
    void Play(const SoundSettings& sound);
    // Sets an exposed parameter of the current mixer; false when there is none of that name.
    static bool SetMixerFloat(const char* name, float value);

    engine::Ref<engine::AudioSource> _audioSource;
    Kestrum::Settings::Audio _audio;
};
