/*
 * Finds the backend that sounds go to, with one silent instance shared by the process when none is
 * installed; that silent backend just tracks the ids of voices not yet stopped.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>

#include "platform/base/WorldContext.h"

namespace engine {

namespace {
NullAudioBackend& Fallback() {
    static NullAudioBackend fallback;
    return fallback;
}
} // namespace

AudioBackend::~AudioBackend() { WorldContext::Uninstall(this); }

AudioBackend& AudioBackend::Current() {
    AudioBackend* installed = WorldContext::Current().InstalledOrOuter<AudioBackend>();
    return installed ? *installed : Fallback();
}

void AudioBackend::SetCurrent(AudioBackend* backend) { WorldContext::Current().Install(backend); }

VoiceId NullAudioBackend::StartVoice(const AudioClip&, const VoiceSettings&) {
    // When the unsigned counter wraps round to 0, which means no voice, it steps on to 1.
    if (++_next == 0) ++_next;
    _active.push_back(_next);
    ++_started;
    return _next;
}

void NullAudioBackend::UpdateVoice(VoiceId, const VoiceSettings&) {}

void NullAudioBackend::StopVoice(VoiceId voice) { std::erase(_active, voice); }

} // namespace engine
