#include "platform/audio/openal/SynthClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

double Hz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// A steady sine by rotating a unit phasor: the music holds dozens of seconds of notes, and a
// complex multiply per sample is far cheaper than sin(); in double the drift stays far below hearing.
class Sine {
public:
    explicit Sine(double hz) : _stepRe(std::cos(kTau * hz / kRate)), _stepIm(std::sin(kTau * hz / kRate)) {}
    double Next() {
        const double v = _im;
        const double re = _re * _stepRe - _im * _stepIm;
        _im = _re * _stepIm + _im * _stepRe;
        _re = re;
        return v;
    }

private:
    double _re = 1.0, _im = 0.0;
    double _stepRe, _stepIm;
};

// xorshift32 with a fixed seed: noise that is the same on every run and every machine.
class Noise {
public:
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<double>(_state) / 2147483648.0 - 1.0;
    }

private:
    uint32_t _state = 0x9E3779B9u;
};

// Band-pass state-variable filter (trapezoidal form), stable while its centre moves every sample.
class BandPass {
public:
    double Process(double x, double centreHz, double q) {
        const double g = std::tan(kPi * std::min(centreHz, 0.45 * kRate) / kRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - _ic2;
        const double v1 = a1 * _ic1 + a2 * v3;
        const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
        _ic1 = 2.0 * v1 - _ic1;
        _ic2 = 2.0 * v2 - _ic2;
        return v1;
    }

private:
    double _ic1 = 0.0, _ic2 = 0.0;
};

// Raised-cosine ramps at both ends, so the first and last samples are exactly zero.
void FadeEdges(std::vector<float>& s, double fadeIn, double fadeOut) {
    const int n = static_cast<int>(s.size());
    const int in = std::min(Samples(fadeIn), n);
    const int out = std::min(Samples(fadeOut), n);
    for (int i = 0; i < in; ++i) {
        const double w = std::sin(0.5 * kPi * i / in);
        s[i] = static_cast<float>(s[i] * w * w);
    }
    for (int i = 0; i < out; ++i) {
        const double w = std::sin(0.5 * kPi * i / out);
        s[n - 1 - i] = static_cast<float>(s[n - 1 - i] * w * w);
    }
}

// Clips are mastered to a fixed peak so their loudness relates by design, not by accident of
// how many partials were summed.
void Normalise(std::vector<float>& s, float peak) {
    float max = 0.f;
    for (float v : s)
        max = std::max(max, std::fabs(v));
    if (max <= 0.f) return;
    const float scale = peak / max;
    for (float& v : s)
        v *= scale;
}

std::vector<float> PickUp(double length) {
    std::vector<float> s(Samples(length));
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double hz = 520.0 * std::pow(1100.0 / 520.0, t / length);
        phase += kTau * hz / kRate;
        const double attack = std::min(1.0, t / 0.003);
        const double env = attack * std::pow(1.0 - t / length, 1.5);
        s[i] = static_cast<float>(env * (std::sin(phase) + 0.2 * std::sin(3.0 * phase)));
    }
    FadeEdges(s, 0.001, 0.005);
    Normalise(s, 0.6f);
    return s;
}

std::vector<float> Drop(double length) {
    std::vector<float> s(Samples(length));
    double phase = 0.0;
    double thump = 0.0;
    Noise noise;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double hz = 55.0 + 135.0 * std::exp(-t / 0.04);
        phase += kTau * hz / kRate;
        const double body = std::exp(-t / 0.07) * std::sin(phase);
        // A low-passed burst of noise gives the impact its soft edge.
        thump += 0.08 * (noise.Next() - thump);
        const double hit = 1.5 * std::exp(-t / 0.008) * thump;
        s[i] = static_cast<float>(body + hit);
    }
    FadeEdges(s, 0.002, 0.02);
    Normalise(s, 0.8f);
    return s;
}

void AddBrightNote(std::vector<float>& s, double start, double hz, double decay, double gain) {
    Sine f1(hz), f2(2.0 * hz), f3(3.0 * hz);
    for (int i = Samples(start), j = 0; i < static_cast<int>(s.size()); ++i, ++j) {
        const double t = j / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
        s[i] += static_cast<float>(gain * env * (f1.Next() + 0.35 * f2.Next() + 0.12 * f3.Next()));
    }
}

std::vector<float> Coin(double length) {
    std::vector<float> s(Samples(length));
    AddBrightNote(s, 0.0, Hz(83), 0.03, 0.8);   // B5
    AddBrightNote(s, 0.075, Hz(88), 0.15, 1.0); // E6
    FadeEdges(s, 0.001, 0.03);
    Normalise(s, 0.6f);
    return s;
}

void AddSoftSquareNote(std::vector<float>& s, double start, double hz, double decay) {
    Sine f1(hz), f3(3.0 * hz), f5(5.0 * hz);
    for (int i = Samples(start), j = 0; i < static_cast<int>(s.size()); ++i, ++j) {
        const double t = j / kRate;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / decay);
        s[i] += static_cast<float>(env * (f1.Next() - f3.Next() / 9.0 + f5.Next() / 25.0));
    }
}

std::vector<float> Buy(double length) {
    std::vector<float> s(Samples(length));
    const int notes[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    for (int k = 0; k < 4; ++k)
        AddSoftSquareNote(s, 0.08 * k, Hz(notes[k]), k == 3 ? 0.16 : 0.09);
    FadeEdges(s, 0.001, 0.04);
    Normalise(s, 0.6f);
    return s;
}

std::vector<float> Whoosh(double length) {
    std::vector<float> s(Samples(length));
    Noise noise;
    BandPass filter;
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = i / kRate / length;
        const double arc = std::sin(kPi * x);
        const double centre = 350.0 * std::pow(8.0, arc);
        s[i] = static_cast<float>(arc * arc * filter.Process(noise.Next(), centre, 2.0));
    }
    FadeEdges(s, 0.005, 0.005);
    Normalise(s, 0.5f);
    return s;
}

std::vector<float> Click(double length) {
    std::vector<float> s(Samples(length));
    Sine tone(2400.0);
    Noise noise;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        s[i] = static_cast<float>(std::exp(-t / 0.004) * tone.Next() +
                                  0.3 * std::exp(-t / 0.0015) * noise.Next());
    }
    FadeEdges(s, 0.0005, 0.005);
    Normalise(s, 0.45f);
    return s;
}

// The music is written into a ring: a note that rings past the end continues at the start, so
// the loop point is as smooth as any other moment of the piece.
class Ring {
public:
    explicit Ring(double seconds) : _s(Samples(seconds)) {}
    // Writing moves on one sample per Add, wrapping at the end.
    void Seek(double seconds) { _at = static_cast<size_t>(Samples(seconds)) % _s.size(); }
    void Add(double v) {
        _s[_at] += static_cast<float>(v);
        if (++_at == _s.size()) _at = 0;
    }
    std::vector<float> Take() { return std::move(_s); }

private:
    std::vector<float> _s;
    size_t _at = 0;
};

// A held note: slow swell, sustain for `hold`, slow fade; two detuned partials for warmth.
void AddPad(Ring& ring, double start, double hold, double hz, double gain) {
    const double attack = 0.5, release = 1.0;
    Sine a(hz * 0.9985), b(hz * 1.0015), h(2.0 * hz);
    ring.Seek(start);
    const int n = Samples(hold + release);
    for (int j = 0; j < n; ++j) {
        const double t = j / kRate;
        double env = 1.0;
        if (t < attack) {
            const double w = std::sin(0.5 * kPi * t / attack);
            env = w * w;
        } else if (t > hold) {
            const double w = std::cos(0.5 * kPi * std::min(1.0, (t - hold) / release));
            env = w * w;
        }
        ring.Add(gain * env * (a.Next() + b.Next() + 0.12 * h.Next()));
    }
}

// A plucked note, marimba-like, that dies away to exactly nothing.
void AddPluck(Ring& ring, double start, double hz, double gain) {
    const double length = 2.0, fade = 0.3;
    Sine f1(hz), f2(2.0 * hz), f3(3.0 * hz);
    ring.Seek(start);
    const int n = Samples(length);
    const double decayStep = std::exp(-1.0 / (0.45 * kRate));
    double decay = 1.0;
    for (int j = 0; j < n; ++j, decay *= decayStep) {
        const double t = j / kRate;
        double env = std::min(1.0, t / 0.008) * decay;
        if (t > length - fade) {
            const double w = std::cos(0.5 * kPi * (t - (length - fade)) / fade);
            env *= w * w;
        }
        ring.Add(gain * env * (f1.Next() + 0.25 * f2.Next() + 0.06 * f3.Next()));
    }
}

// C - Am - F - G at 80 beats a minute, one bar of four beats each: 12 s.
std::vector<float> Music(double length) {
    // Four bars of four beats fill the loop: 12 s is 80 beats a minute.
    const double kBeat = length / 16;
    const double kBar = 4 * kBeat;
    struct Bar {
        int bass;
        int pad[3];
        int tune[4];
    };
    const Bar bars[] = {
        {48, {60, 64, 67}, {76, 79, 84, 79}}, // C
        {45, {60, 64, 69}, {76, 81, 84, 81}}, // Am
        {41, {60, 65, 69}, {77, 81, 84, 81}}, // F
        {43, {59, 62, 67}, {79, 83, 86, 83}}, // G
    };
    Ring ring(length);
    for (int b = 0; b < 4; ++b) {
        const double at = b * kBar;
        const Bar& bar = bars[b];
        AddPad(ring, at, kBar, Hz(bar.bass), 0.16);
        for (int note : bar.pad)
            AddPad(ring, at, kBar, Hz(note), 0.08);
        for (int k = 0; k < 4; ++k)
            AddPluck(ring, at + k * kBeat, Hz(bar.tune[k]), 0.13);
    }
    // A leading D5 on the last off-beat pulls the ear back to the first bar's E5.
    AddPluck(ring, 3 * kBar + 3.5 * kBeat, Hz(74), 0.09);
    std::vector<float> s = ring.Take();
    Normalise(s, 0.35f);
    return s;
}

struct Recipe {
    std::string_view name;
    double seconds;
    std::vector<float> (*make)(double seconds);
};

constexpr Recipe kRecipes[] = {
    {"PickUp", 0.12, PickUp}, {"Drop", 0.22, Drop},   {"Coin", 0.5, Coin},    {"Buy", 0.55, Buy},
    {"Whoosh", 0.45, Whoosh}, {"Click", 0.03, Click}, {"Music", 12.0, Music},
};

std::unique_ptr<AudioClip> Make(const Recipe& r, bool synthesise) {
    if (synthesise) return std::make_unique<AudioClip>(std::string(r.name), r.make(r.seconds));
    // The length the samples would give, to the sample.
    return std::make_unique<AudioClip>(std::string(r.name), static_cast<float>(Samples(r.seconds)) /
                                                                   static_cast<float>(AudioClip::kSampleRate));
}

} // namespace

std::vector<std::unique_ptr<AudioClip>> SynthesiseClips() { return MakeClips(ClipSamples::Synthesised); }

std::vector<std::unique_ptr<AudioClip>> MakeClips(ClipSamples samples) {
    std::vector<std::unique_ptr<AudioClip>> clips;
    clips.reserve(std::size(kRecipes));
    for (const Recipe& r : kRecipes) clips.push_back(Make(r, samples == ClipSamples::Synthesised));
    return clips;
}

std::unique_ptr<AudioClip> SynthesiseClip(std::string_view name) {
    for (const Recipe& r : kRecipes)
        if (r.name == name) return Make(r, true);
    return nullptr;
}

} // namespace engine
