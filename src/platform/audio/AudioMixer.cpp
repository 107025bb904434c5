#include "platform/audio/AudioMixer.h"

namespace engine {

namespace {
AudioMixer* g_current = nullptr;
} // namespace

AudioMixer::~AudioMixer() {
    if (g_current == this) g_current = nullptr;
}

AudioMixer* AudioMixer::Current() { return g_current; }
void AudioMixer::SetCurrent(AudioMixer* mixer) { g_current = mixer; }

AudioMixerGroup& AudioMixer::AddGroup(std::string name) {
    if (AudioMixerGroup* g = FindGroup(name)) return *g;
    return _groups.emplace_back(*this, std::move(name));
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    for (AudioMixerGroup& g : _groups)
        if (g.name() == name) return &g;
    return nullptr;
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    return const_cast<AudioMixer*>(this)->FindGroup(name);
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view name) {
    for (Parameter& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void AudioMixer::Apply(Parameter& p) {
    if (!p.group) return;
    if (p.property == MixerProperty::Volume) p.group->SetVolume(p.value);
    if (p.property == MixerProperty::Pitch) p.group->SetPitch(p.value);
}

bool AudioMixer::ExposeParameter(std::string name, float value, std::string_view group, MixerProperty property) {
    AudioMixerGroup* target = nullptr;
    if (!group.empty()) {
        target = FindGroup(group);
        if (!target) return false;
    }
    if (property == MixerProperty::None) target = nullptr;
    Parameter* p = Find(name);
    if (!p) {
        p = &_parameters.emplace_back();
        p->name = std::move(name);
    }
    p->value = p->initial = value;
    p->group = target;
    p->property = property;
    Apply(*p);
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    Parameter* p = Find(name);
    if (!p) return false;
    p->value = value;
    Apply(*p);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = const_cast<AudioMixer*>(this)->Find(name);
    if (!p) return false;
    value = p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Parameter* p = Find(name);
    if (!p) return false;
    p->value = p->initial;
    Apply(*p);
    return true;
}

} // namespace engine
