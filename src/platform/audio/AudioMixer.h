#pragma once
// Mixer groups sounds are routed through, and the named parameters game code turns.
//
// A group scales the volume and pitch of every source routed to it (by name). An exposed
// parameter is a named float that may drive one property of one group - "AddToStackPitch" driving
// the pitch of the stack sounds' group, say - or nothing but itself. SetFloat/GetFloat on a name
// that was never exposed return false and change nothing, like the authoring tool's mixer, so a
// misspelt name shows up in tests instead of silently creating a parameter.
//
// Volumes are linear gains (0 silent, 1 as recorded); pitches are playback rates (1 as recorded).
// The mixer is shared data; sources find it through AudioMixer::Current().

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/data/Asset.h"
#include "platform/data/EnumNames.h"

namespace engine {

class AudioMixer;
class Fields;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name) : _mixer(&mixer), _name(std::move(name)) {}

    AudioMixer& mixer() const { return *_mixer; }
    const std::string& name() const { return _name; }
    // >= 0.
    float volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume < 0.f ? 0.f : volume; }
    // > 0.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch > 0.01f ? pitch : 0.01f; }

private:
    AudioMixer* _mixer;
    std::string _name;
    float _volume = 1.f;
    float _pitch = 1.f;
};

enum class MixerProperty : int32_t { None, Volume, Pitch };

template <> struct EnumNames<MixerProperty> {
    static constexpr EnumEntry entries[] = {
        {"None", MixerProperty::None}, {"Volume", MixerProperty::Volume}, {"Pitch", MixerProperty::Pitch}};
};

class AudioMixer : public Asset {
public:
    AudioMixer() = default;
    ~AudioMixer() override;

    // Adds a group, or returns the existing one of that name. References stay valid.
    AudioMixerGroup& AddGroup(std::string name);
    AudioMixerGroup* FindGroup(std::string_view name);
    const AudioMixerGroup* FindGroup(std::string_view name) const;

    // Exposes `name` with a starting value, bound to a property of `group` (None: bound to nothing).
    // Exposing it applies the value. False when the group is named but missing.
    bool ExposeParameter(std::string name, float value, std::string_view group = {},
                         MixerProperty property = MixerProperty::None);
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the value it was exposed with.
    bool ClearFloat(std::string_view name);

    static AudioMixer* Current();
    static void SetCurrent(AudioMixer* mixer);

    // A parameter naming a group the mixer does not have is a DataError, so a misspelt group
    // cannot leave a parameter silently driving nothing.
    void Reflect(Fields& f);

private:
    // What data writes for a group and a parameter: the group by name, since the groups are made
    // only once the whole list has been read.
    struct GroupRecord {
        std::string _name;
        float _volume = 1.f;
        float _pitch = 1.f;
        void Reflect(Fields& f);
    };
    struct ParameterRecord {
        std::string name;
        float value = 0.f;
        std::string group;
        MixerProperty property = MixerProperty::None;
        void Reflect(Fields& f);
    };

    struct Parameter {
        std::string name;
        float value = 0.f;
        float initial = 0.f;
        AudioMixerGroup* group = nullptr;
        MixerProperty property = MixerProperty::None;
    };
    Parameter* Find(std::string_view name);
    static void Apply(Parameter& p);

    std::deque<AudioMixerGroup> _groups;
    std::deque<Parameter> _parameters;
};

} // namespace engine
