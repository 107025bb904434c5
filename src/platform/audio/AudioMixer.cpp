/*
 * Keeps named groups and named parameters, and pushes a parameter's value into the group property
 * it is bound to whenever that value is exposed, set or cleared. Loading goes through plain
 * records: Reflect copies the current state into them, lets the data overwrite them, then rebuilds
 * the groups before the parameters, because a parameter holds a pointer to its group.
 */
#include "platform/audio/AudioMixer.h"

#include <vector>

#include "platform/base/WorldContext.h"
#include "platform/data/DataError.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"

namespace engine {

AudioMixer::~AudioMixer() { WorldContext::Uninstall(this); }

// Shared data: a world without a mixer of its own uses the one below it.
AudioMixer* AudioMixer::Current() { return WorldContext::Current().InstalledOrOuter<AudioMixer>(); }
void AudioMixer::SetCurrent(AudioMixer* mixer) { WorldContext::Current().Install(mixer); }

AudioMixerGroup& AudioMixer::AddGroup(std::string name) {
    if (AudioMixerGroup* g = FindGroup(name)) return *g;
    // Adding at the end of a deque does not move existing elements, so group pointers held by
    // parameters survive later additions.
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

// The parameter keeps the raw value while the group's setter limits its own: a volume parameter
// set to -0.5 still reads back as -0.5, but the group gets 0.
void AudioMixer::Apply(Parameter& p) {
    if (!p.group) return;
    if (p.property == MixerProperty::Volume) p.group->SetVolume(p.value);
    if (p.property == MixerProperty::Pitch) p.group->SetPitch(p.value);
}

bool AudioMixer::ExposeParameter(std::string name, float value, std::string_view group, MixerProperty property) {
    AudioMixerGroup* target = nullptr;
    if (!group.empty()) {
        target = FindGroup(group);
        // Leaves before any parameter is created or changed, so a failed call has no effect on the
        // mixer.
        if (!target) return false;
    }
    // A named group has to exist even when no property is given; the binding is then dropped and
    // the parameter is just a stored number.
    if (property == MixerProperty::None) target = nullptr;
    Parameter* p = Find(name);
    if (!p) {
        p = &_parameters.emplace_back();
        p->name = std::move(name);
    }
    // Exposing an existing name again rebinds it and also replaces the value ClearFloat returns
    // to.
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

void AudioMixer::GroupRecord::Reflect(Fields& f) {
    f("_name", _name);
    f("_volume", _volume);
    f("_pitch", _pitch);
}

void AudioMixer::ParameterRecord::Reflect(Fields& f) {
    f("name", name);
    f("value", value);
    f("group", group);
    f("property", property);
}

void AudioMixer::Reflect(Fields& f) {
    // Start from what the mixer holds, so a field the data leaves out keeps its value.
    std::vector<GroupRecord> groups;
    for (const AudioMixerGroup& g : _groups) groups.push_back({g.name(), g.volume(), g.pitch()});
    // Records the initial value, not the current one: a parameter exposed at 1 and since set to 3
    // comes back as 1 unless the data gives another value.
    std::vector<ParameterRecord> parameters;
    for (const Parameter& p : _parameters)
        parameters.push_back({p.name, p.initial, p.group ? p.group->name() : std::string(), p.property});
    f("_groups", groups);
    f("_parameters", parameters);

    // Parameters point into _groups, so they go first. Group pointers and references obtained
    // before this call are invalid once the groups are cleared.
    _parameters.clear();
    _groups.clear();
    for (GroupRecord& g : groups) {
        AudioMixerGroup& group = AddGroup(std::move(g._name));
        group.SetVolume(g._volume);
        group.SetPitch(g._pitch);
    }
    // Exposing applies the value, so a bound parameter overrides the volume or pitch its group has
    // just taken from its own record.
    for (size_t i = 0; i < parameters.size(); ++i) {
        ParameterRecord& p = parameters[i];
        if (ExposeParameter(p.name, p.value, p.group, p.property)) continue;
        const std::string relative = "assets/" + name() + ".json";
        const Resources* resources = Resources::Current();
        // The index in the message counts from 0, so a bad group in the second entry is reported
        // as _parameters[1].group.
        throw DataError(resources ? resources->Label(relative) : relative, "",
                        "_parameters[" + std::to_string(i) + "].group", "no group named '" + p.group + "' in _groups");
    }
}

} // namespace engine
