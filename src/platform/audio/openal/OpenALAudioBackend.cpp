#include "platform/audio/openal/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/time/Clock.h"

namespace engine {

namespace {

// OpenAL Soft and ALSA print their own complaints while a missing device is probed. The game has
// one line of its own to say, so theirs are hushed; a user's own ALSOFT_LOGLEVEL still wins.
void QuietOpenALLog() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's error hook is process-wide, so it is only swapped while a device is being opened.
class QuietAlsa {
public:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);

    QuietAlsa() {
        _lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (_lib) _set = reinterpret_cast<SetHandler>(dlsym(_lib, "snd_lib_error_set_handler"));
        if (_set) _set(&SilentAlsaError);
    }
    ~QuietAlsa() {
        if (_set) _set(nullptr);
        if (_lib) dlclose(_lib);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* _lib = nullptr;
    SetHandler _set = nullptr;
};

struct Slot {
    ALuint source = 0;
    VoiceId id = 0; // 0: free
    ALuint buffer = 0;
    uint64_t started = 0;
    float pitch = 1.f; // as the model asks, before the time scale
    bool held = false; // paused by us, for a rate of 0
};

struct ClipBuffer {
    LifeBlock* life; // retained: tells a live clip from a new one at the same address
    ALuint buffer;
};

ALint SourceState(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

template <class F> F Proc(const char* name) {
    return reinterpret_cast<F>(alcGetProcAddress(nullptr, name));
}

} // namespace

struct OpenALAudioBackend::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr; // loopback only
    bool floatBuffers = false;
    std::vector<Slot> slots;
    std::vector<ClipBuffer> buffers;
    std::vector<int16_t> scratch;
    VoiceId lastId = 0;
    uint64_t starts = 0;
    float timeScale = 1.f;

    explicit State(ALCdevice* d) : device(d) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State() {
        if (context) {
            Bind();
            for (Slot& s : slots) {
                alSourceStop(s.source);
                alSourcei(s.source, AL_BUFFER, 0);
                alDeleteSources(1, &s.source);
            }
            for (ClipBuffer& b : buffers) {
                alDeleteBuffers(1, &b.buffer);
                Object::Release(b.life);
            }
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // Several backends may live at once (a device and a loopback one in tests); AL calls go to
    // whichever context is current, so each entry point claims its own.
    void Bind() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    bool Setup(const ALCint* attributes) {
        context = alcCreateContext(device, attributes);
        if (!context) return false;
        Bind();
        // Game sounds are not placed in the world: every voice plays at the listener, unattenuated.
        alDistanceModel(AL_NONE);
        floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
        slots.reserve(kVoices);
        for (int i = 0; i < kVoices; ++i) {
            ALuint source = 0;
            alGetError();
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) break; // the device grants fewer: use what it gives
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
            // Mixer groups may lift a voice above its recording; AL would clamp at 1 by default.
            alSourcef(source, AL_MAX_GAIN, 16.f);
            slots.push_back(Slot{source});
        }
        return !slots.empty();
    }

    VoiceId NextId() {
        if (++lastId == 0) ++lastId;
        return lastId;
    }

    Slot* Find(VoiceId id) {
        if (id == 0) return nullptr;
        for (Slot& s : slots)
            if (s.id == id) return &s;
        return nullptr;
    }

    void Free(Slot& s) {
        alSourceStop(s.source);
        alSourceRewind(s.source);
        alSourcei(s.source, AL_BUFFER, 0);
        s.id = 0;
        s.buffer = 0;
        s.held = false;
    }

    Slot& Take() {
        for (Slot& s : slots)
            if (s.id == 0) return s;
        for (Slot& s : slots)
            if (!s.held && SourceState(s.source) == AL_STOPPED) return s; // over, the model not told yet
        Slot* oldest = &slots.front();
        for (Slot& s : slots)
            if (s.started < oldest->started) oldest = &s;
        return *oldest;
    }

    // The rate reaching AL is the model's times the game's time scale; AL cannot play at 0, so a
    // voice at rate 0 is paused and picks up where it was when the rate returns.
    void ApplyRate(Slot& s) {
        const float rate = s.pitch * timeScale;
        if (rate <= 0.f) {
            if (!s.held) alSourcePause(s.source);
            s.held = true;
            return;
        }
        alSourcef(s.source, AL_PITCH, rate);
        if (!s.held) return;
        s.held = false;
        const ALint state = SourceState(s.source);
        if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(s.source);
    }

    void Apply(Slot& s, const VoiceSettings& settings) {
        alSourcef(s.source, AL_GAIN, std::max(settings.volume, 0.f));
        alSourcei(s.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        s.pitch = settings.pitch;
        ApplyRate(s);
    }

    // Buffers of clips that are gone: their voices stop (the clip was to outlive them) and the
    // memory returns. Only run when a new clip is uploaded, which is rare.
    void CollectDeadClips() {
        std::erase_if(buffers, [this](ClipBuffer& b) {
            if (b.life->alive) return false;
            for (Slot& s : slots)
                if (s.buffer == b.buffer) Free(s);
            alDeleteBuffers(1, &b.buffer);
            Object::Release(b.life);
            return true;
        });
    }

    ALuint BufferFor(const AudioClip& clip) {
        for (const ClipBuffer& b : buffers)
            if (b.life == clip.Life()) return b.buffer;
        CollectDeadClips();
        const std::vector<float>& samples = clip.samples();
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return 0;
        const auto count = static_cast<ALsizei>(samples.size());
        if (floatBuffers) {
            alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), count * ALsizei(sizeof(float)),
                         clip.sampleRate());
        } else {
            scratch.resize(samples.size());
            for (size_t i = 0; i < samples.size(); ++i)
                scratch[i] = static_cast<int16_t>(std::clamp(samples[i], -1.f, 1.f) * 32767.f);
            alBufferData(buffer, AL_FORMAT_MONO16, scratch.data(), count * ALsizei(sizeof(int16_t)),
                         clip.sampleRate());
        }
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        Object::Retain(clip.Life());
        buffers.push_back({clip.Life(), buffer});
        return buffer;
    }
};

OpenALAudioBackend::OpenALAudioBackend(std::unique_ptr<State> state) : _s(std::move(state)) {}

OpenALAudioBackend::~OpenALAudioBackend() = default;

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(const char* deviceName) {
    QuietOpenALLog();
    ALCdevice* device = nullptr;
    {
        QuietAlsa quiet;
        device = alcOpenDevice(deviceName);
    }
    if (!device) return nullptr;
    auto state = std::make_unique<State>(device);
    if (!state->Setup(nullptr)) return nullptr;
    return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(state)));
}

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::OpenLoopback(int sampleRate) {
    QuietOpenALLog();
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    const auto open = Proc<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    const auto supported = Proc<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    const auto render = Proc<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    if (!open || !supported || !render) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    auto state = std::make_unique<State>(device);
    if (supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) return nullptr;
    std::vector<ALCint> attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate};
    // Plain panning, so what a test hears does not depend on a user's HRTF configuration.
    if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF") == ALC_TRUE)
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
    attributes.push_back(0);
    if (!state->Setup(attributes.data())) return nullptr;
    state->render = render;
    return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(state)));
}

VoiceId OpenALAudioBackend::StartVoice(const AudioClip& clip, const VoiceSettings& settings) {
    if (clip.samples().empty()) return _s->NextId();
    _s->Bind();
    const ALuint buffer = _s->BufferFor(clip);
    if (!buffer) return _s->NextId();
    Slot& slot = _s->Take();
    _s->Free(slot);
    alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(buffer));
    slot.id = _s->NextId();
    slot.buffer = buffer;
    slot.started = ++_s->starts;
    slot.held = true; // rewound and not yet playing: ApplyRate starts it unless the rate is 0
    _s->Apply(slot, settings);
    return slot.id;
}

void OpenALAudioBackend::UpdateVoice(VoiceId voice, const VoiceSettings& settings) {
    Slot* slot = _s->Find(voice);
    if (!slot) return;
    _s->Bind();
    _s->Apply(*slot, settings);
    // The model says a voice turned looping still sounds; AL may have let it run out a moment early.
    if (settings.loop && !slot->held && SourceState(slot->source) == AL_STOPPED) alSourcePlay(slot->source);
}

void OpenALAudioBackend::StopVoice(VoiceId voice) {
    Slot* slot = _s->Find(voice);
    if (!slot) return;
    _s->Bind();
    _s->Free(*slot);
}

void OpenALAudioBackend::EndFrame() {
    const float scale = Time::timeScale();
    if (scale == _s->timeScale) return;
    _s->timeScale = scale;
    _s->Bind();
    for (Slot& s : _s->slots)
        if (s.id != 0) _s->ApplyRate(s);
}

bool OpenALAudioBackend::sounding(VoiceId voice) const {
    Slot* slot = _s->Find(voice);
    if (!slot || slot->held) return false;
    _s->Bind();
    return SourceState(slot->source) == AL_PLAYING;
}

int OpenALAudioBackend::poolSize() const {
    return static_cast<int>(_s->slots.size());
}

bool OpenALAudioBackend::Render(std::span<float> out) {
    if (!_s->render) return false;
    const auto frames = static_cast<ALCsizei>(out.size() / kRenderChannels);
    if (frames > 0) _s->render(_s->device, out.data(), frames);
    return true;
}

std::unique_ptr<OpenALAudioBackend> CreateOpenALBackendOrNull(const char* deviceName) {
    std::unique_ptr<OpenALAudioBackend> backend = OpenALAudioBackend::Open(deviceName);
    if (!backend) {
        static std::once_flag said;
        std::call_once(said, [] { std::fputs("audio: no sound device; the game runs silent\n", stderr); });
    }
    return backend;
}

} // namespace engine
