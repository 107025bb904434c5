/*
 * Sets a clip's length in seconds, from a given value or from its sample count.
 */
#include "platform/audio/AudioClip.h"

#include "platform/data/Fields.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length) : _length(length < 0.f ? 0.f : length) { SetName(std::move(name)); }

// _samples is declared before _length, so it is filled by the time its size is read; 22050 samples
// give 0.5 seconds.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : _samples(std::move(samples)), _length(static_cast<float>(_samples.size()) / kSampleRate) {
    SetName(std::move(name));
}

void AudioClip::Reflect(Fields& f) {
    f("_length", _length);
    if (_length < 0.f) _length = 0.f;
}

} // namespace engine
