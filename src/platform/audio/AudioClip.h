#pragma once
// A sound: mono 32-bit float samples at 44.1 kHz, synthesised at start-up or silent. A silent
// clip (no samples) still has a length, so headless runs time sounds exactly as the game does.
// Clips are shared data: sources refer to them by pointer and the clip outlives them.

#include <string>
#include <vector>

#include "platform/data/Asset.h"

namespace engine {

class Fields;

class AudioClip : public Asset {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // Silent, `length` seconds long (>= 0).
    AudioClip(std::string name, float length);
    // Its length follows from the samples.
    AudioClip(std::string name, std::vector<float> samples);

    float length() const { return _length; }
    const std::vector<float>& samples() const { return _samples; }
    int sampleRate() const { return kSampleRate; }
    int channels() const { return 1; }

    // Data makes silent clips of a given length; samples are synthesised in code.
    void Reflect(Fields& f);

private:
    std::vector<float> _samples;
    float _length = 0.f;
};

} // namespace engine
