#include "platform/audio/AudioBackend.h"

#include <algorithm>

namespace engine {

namespace {
AudioBackend* g_current = nullptr;

NullAudioBackend& Fallback() {
    static NullAudioBackend fallback;
    return fallback;
}
} // namespace

AudioBackend::~AudioBackend() {
    if (g_current == this) g_current = nullptr;
}

AudioBackend& AudioBackend::Current() { return g_current ? *g_current : Fallback(); }

void AudioBackend::SetCurrent(AudioBackend* backend) { g_current = backend; }

VoiceId NullAudioBackend::StartVoice(const AudioClip&, const VoiceSettings&) {
    if (++_next == 0) ++_next;
    _active.push_back(_next);
    ++_started;
    return _next;
}

void NullAudioBackend::UpdateVoice(VoiceId, const VoiceSettings&) {}

void NullAudioBackend::StopVoice(VoiceId voice) { std::erase(_active, voice); }

} // namespace engine
