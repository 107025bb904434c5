/*
 * Installs the mixer on wake and withdraws it on destruction.
 */
#include "feedback/MixerSetup.h"

#include "platform/audio/AudioMixer.h"
#include "platform/data/Fields.h"

void MixerSetup::OnWake() {
    if (_mixer) engine::AudioMixer::SetCurrent(_mixer);
}

void MixerSetup::OnDestroy() {
    // A mixer that another component has made current since is left in place.
    if (_mixer && engine::AudioMixer::Current() == _mixer) engine::AudioMixer::SetCurrent(nullptr);
}

void MixerSetup::Reflect(engine::Fields& f) { f("_mixer", _mixer); }
